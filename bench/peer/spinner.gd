# One object of the busy scene, doing per frame what the Spinner of
# bench/frame_bench.cpp does:
# - _process adds the frame time to an angle (its Update);
# - tick() waits 0.1 s of game time in an endless loop and counts the wakes (its
#   routine, co_await Wait::Seconds(0.1f)), as a coroutine on a tree timer: the tree
#   counts its timers down once a frame, as our routine scheduler checks its waits.
#   Our waits end within a microsecond of their time and a tree timer only once its
#   time is past, so the timer is a microsecond shorter: both wake every sixth 1/60 s
#   frame, where a 0.1 s timer would miss that frame by a rounding error and wake every
#   seventh.
# Its endless yo-yo tween is added by main.gd.
extends Spatial

const WAIT := 0.1 - 1e-6

var angle := 0.0
var ticks := 0


func _ready() -> void:
	tick()


func _process(delta: float) -> void:
	angle += delta


func tick() -> void:
	while true:
		yield(get_tree().create_timer(WAIT), "timeout")
		ticks += 1
