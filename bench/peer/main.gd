# Builds the busy scene in code, lets it settle, times a run of frames and prints the
# cost per object and frame on one line for compare.py, then quits.
#
#   godot3-server --path bench/peer --fixed-fps 60 -- [--objects=N] [--frames=N]
#
# --fixed-fps 60 gives every frame a 1/60 s step with no wait between frames (as
# World::Step(1.0f / 60) in a loop), so the run goes as fast as the engine can.
# This node is the first in the tree to process each frame, so the time between its
# _process at the end of settling and N frames later covers N whole frames: every
# node's _process, the timers, the tweens and the engine's own frame work.
extends Spatial

const Spinner := preload("res://spinner.gd")
const SETTLE_FRAMES := 10

var objects := 10000
var frames := 600
var frame := 0
var started_usec := 0


func _ready() -> void:
	if not _read_arguments():
		get_tree().quit(2)
		return
	var tweens := Tween.new()
	tweens.repeat = true
	add_child(tweens)
	for i in objects:
		var spinner := Spinner.new()
		add_child(spinner)
		bob(tweens, spinner)
	tweens.start()


func _process(_delta: float) -> void:
	frame += 1
	if frame == SETTLE_FRAMES:
		started_usec = OS.get_ticks_usec()
	elif frame == SETTLE_FRAMES + frames:
		var elapsed_ns := float(OS.get_ticks_usec() - started_usec) * 1000.0
		print("peer_ns_per_object_frame=%.3f objects=%d frames=%d debug_build=%s" % [
				elapsed_ns / (objects * frames), objects, frames, OS.is_debug_build()])
		get_tree().quit()


# Moves the spinner's local y from 0 to 1 over 1 s and back, for ever: our
# LocalMoveY(transform, 1, 1 s) with endless yo-yo loops. Our tweens ease OutQuad by
# default and a yo-yo's way back retraces the way out, so up eases out and down eases
# in. All the spinners share one Tween, which steps its list of tweens once a frame as
# our tween manager does; a Tween node per spinner would add 10,000 processed nodes
# that our side does not have. The shared Tween, set to repeat, starts over when
# every pass is done, and all of them end together.
func bob(tweens: Tween, spinner: Spatial) -> void:
	tweens.interpolate_property(spinner, "translation:y", 0.0, 1.0, 1.0,
			Tween.TRANS_QUAD, Tween.EASE_OUT)
	tweens.interpolate_property(spinner, "translation:y", 1.0, 0.0, 1.0,
			Tween.TRANS_QUAD, Tween.EASE_IN, 1.0)


# Reads --objects=N and --frames=N (both whole numbers above 0); false, with a message
# on stderr, for anything else.
func _read_arguments() -> bool:
	for argument in OS.get_cmdline_args():
		if argument == "--":
			continue
		var parts: PoolStringArray = argument.split("=", true, 1)
		var name: String = parts[0]
		var value: String = parts[1] if parts.size() == 2 else ""
		if not (name in ["--objects", "--frames"]) or not value.is_valid_integer() or int(value) < 1:
			printerr("peer bench: bad argument '%s' (expected --objects=N or --frames=N, N >= 1)" % argument)
			return false
		if name == "--objects":
			objects = int(value)
		else:
			frames = int(value)
	return true
