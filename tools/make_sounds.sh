#!/usr/bin/env bash
# Makes the game's sounds with SoX (Debian package sox) into content/audio. The files
# are committed; run this again only to change them.
set -euo pipefail
out="$(dirname "$0")/../content/audio"
mkdir -p "$out"
cd "$out"
rate=(-r 22050 -c 1 -b 16)

# A short soft click for every button.
sox -n "${rate[@]}" Button.wav synth 0.06 sine 1200 fade q 0.002 0.06 0.04 vol 0.5
# A rising major arpeggio for a won level.
sox -n "${rate[@]}" GameComplete.wav synth 0.18 pluck C5 : synth 0.18 pluck E5 : synth 0.18 pluck G5 : synth 0.5 pluck C6 fade 0 0 0.3
# Two falling notes for a lost level, and a low held one for the failed panel.
sox -n "${rate[@]}" LevelFailed.wav synth 0.3 triangle G4 : synth 0.6 triangle D4 fade 0 0 0.4 vol 0.7
sox -n "${rate[@]}" GameOver.wav synth 0.9 sawtooth A2 lowpass 900 fade 0.01 0.9 0.5 vol 0.6
# Noise burst with a fast decay for a breaking rock.
sox -n "${rate[@]}" RockBreak.wav synth 0.35 brownnoise lowpass 1500 fade 0 0.35 0.3 vol 0.9
# The net level's five sounds. Working the net by hand: soft rustling tugs.
sox -n "${rate[@]}" HandWork.wav synth 0.25 pinknoise band 900 400 fade q 0.02 0.25 0.15 : \
  synth 0.2 pinknoise band 700 300 fade q 0.02 0.2 0.12 vol 0.7 repeat 2
# The laser: a bright hum with a slow shimmer, long enough to hold the button through.
sox -n "${rate[@]}" Laser.wav synth 3 sine 660 sine 990 tremolo 7 40 fade 0.05 3 0.2 vol 0.35
# The net bursting: a deep thump under a sparkling rising chime.
sox -n "${rate[@]}" NetExplosion.wav synth 0.6 brownnoise lowpass 600 fade 0 0.6 0.5 : \
  synth 0.5 pluck C6 fade 0 0.5 0.3 vol 0.9
# Picking the magic stick up: a rising two-note twinkle.
sox -n "${rate[@]}" StickPick.wav synth 0.12 pluck E6 : synth 0.3 pluck B6 fade 0 0.3 0.2 vol 0.7
# The stick dropping to the grass: a short low knock.
sox -n "${rate[@]}" StickDrop.wav synth 0.15 triangle 180 fade 0 0.15 0.12 vol 0.8
# The stream running over its stones: a soft burbling rush, faded at its ends so the
# loop never clicks.
sox -n "${rate[@]}" Stream.wav synth 4 pinknoise band 700 500 tremolo 3.1 35 tremolo 0.7 25 \
  fade q 0.05 4 0.05 vol 0.5
# The witch level's three sounds. Wind blowing low and hollow over the gorge, a loop.
sox -n "${rate[@]}" GorgeWind.wav synth 6 brownnoise band 380 260 tremolo 0.3 60 fade 0.6 6 0.6 vol 0.35
# Her door creaking open on old hinges: a wavering squeak falling in pitch.
sox -n "${rate[@]}" DoorCreak.wav synth 0.9 sawtooth 520-240 vol 0.35 tremolo 18 70 lowpass 2200 fade 0.05 0.9 0.3
# Her cackle when the trick works: five quick falling hoots.
sox -n "${rate[@]}" WitchCackle.wav synth 0.14 square 980-760 : synth 0.14 square 920-700 : \
  synth 0.14 square 860-640 : synth 0.14 square 800-580 : synth 0.3 square 740-420 \
  vol 0.3 lowpass 2400 tremolo 30 40 fade 0 0.86 0.25
# The path of light humming while the horse rides it: a soft shimmering chord, looped.
sox -n "${rate[@]}" GlowHum.wav synth 4 sine E5 sine B5 sine G#5 tremolo 3 30 fade 0.5 4 0.5 vol 0.3
# The star crystals waking at the path's end: a high bell-like run.
sox -n "${rate[@]}" StarChime.wav synth 0.15 pluck B5 : synth 0.15 pluck E6 : synth 0.15 pluck G#6 : \
  synth 0.8 pluck B6 fade 0 0.8 0.6 vol 0.8
# The Whispering level. Its night air: a breeze whispering through the willow, rising
# and falling, with crickets chirping far off; 6 s, looping.
sox -n "${rate[@]}" breeze.wav synth 6 pinknoise band 500 300 tremolo 0.35 60 vol 2
sox -n "${rate[@]}" crickets.wav synth 6 sine 4400 tremolo 18 100 tremolo 0.5 90 vol 0.1
sox -m breeze.wav crickets.wav NightWhispers.wav fade h 0.3 6 0.3
rm breeze.wav crickets.wav
# The flower blooming round the horse: a soft shimmering rising chime.
sox -n "${rate[@]}" FlowerBloom.wav synth 0.25 pluck G5 : synth 0.25 pluck C6 : synth 0.25 pluck E6 : \
  synth 1.2 pluck G6 fade 0 0 0.9 tremolo 6 30 vol 0.6
# The thorns snaring the horse: a dry creaking rustle over a low falling moan.
sox -n "${rate[@]}" ThornsSnare.wav synth 1.2 brownnoise band 1200 600 tremolo 11 70 fade 0.05 1.2 0.4 : \
  synth 1.0 sawtooth 140-70 lowpass 500 fade 0.05 1.0 0.6 vol 0.7
# A calm looping tune: a four-chord pad under a plucked melody, 8 s.
sox -n "${rate[@]}" pad.wav synth 2 sine C4 sine E4 sine G4 : synth 2 sine A3 sine C4 sine E4 : \
  synth 2 sine F3 sine A3 sine C4 : synth 2 sine G3 sine B3 sine D4 vol 0.25
sox -n "${rate[@]}" melody.wav synth 1 pluck E5 : synth 1 pluck G5 : synth 1 pluck A5 : synth 1 pluck E5 : \
  synth 1 pluck F5 : synth 1 pluck A5 : synth 1 pluck G5 : synth 1 pluck D5 vol 0.35
sox -m pad.wav melody.wav -C 3 Music.ogg
rm pad.wav melody.wav
