#!/usr/bin/env bash
# Makes every sound under data/sounds/ from the recipes below (sox, and SVOX Pico for the voice).
# Effects: mono 44.1 kHz WAV, under a second, peaks at -3 dB, a few ms of fade at both ends.
# Music: mono 22.05 kHz Ogg loops in a major pentatonic scale, quieter than the effects.
# Voice: the baby's lines in each language of data/texts.json that Pico speaks, and its wordless
# sounds, all in one voice: Pico's female voice raised and slowed alike, mono 22.05 kHz Ogg.
# Generating needs sox, libsox-fmt-all and libttspico-utils (Debian non-free); playing needs none.
# Usage: scripts/sounds/make_sounds.sh [out_dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/data/sounds}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

RATE=44100
PEAK=-3        # effects and voice, dB
MUSIC_PEAK=-11 # music sits well under the effects
SOX=(sox -R -q) # -R: the same noise every run, so remaking changes only what a recipe changes

# Note names to Hz (equal temperament, A4 = 440).
hz() {
  local name=$1 letter octave semis
  letter=${name%%[0-9]*}; octave=${name#"$letter"}
  case $letter in
    C) semis=-9 ;; C#) semis=-8 ;; D) semis=-7 ;; D#) semis=-6 ;; E) semis=-5 ;; F) semis=-4 ;;
    F#) semis=-3 ;; G) semis=-2 ;; G#) semis=-1 ;; A) semis=0 ;; A#) semis=1 ;; B) semis=2 ;;
    *) echo "unknown note $name" >&2; exit 1 ;;
  esac
  awk -v s="$semis" -v o="$octave" 'BEGIN { printf "%.2f", 440 * 2 ^ ((s + (o - 4) * 12) / 12) }'
}

# A soft bell: the fundamental with a little of the fourth harmonic, decaying over its length.
bell() { # out freq seconds [rate]
  local f=$2 len=$3 rate=${4:-$RATE}
  "${SOX[@]}" -r "$rate" -c 2 -n -c 1 "$1" synth "$len" sine "$f" sine "$(awk -v f="$f" 'BEGIN{print f*4}')" \
    remix 1v0.8,2v0.12 fade q 0.004 "$len" "$(awk -v l="$len" 'BEGIN{print l*0.92}')" \
    fade l 0 "$len" "$(awk -v l="$len" 'BEGIN{print l*0.8}')"
}

# Finish an effect: trim, gentle fades at both ends, peak level, 16-bit mono.
finish() { # in out
  "${SOX[@]}" "$1" -r "$RATE" -c 1 "$tmp/finish.wav"
  "${SOX[@]}" "$tmp/finish.wav" -b 16 "$2" fade q 0.004 -0 0.008 norm "$PEAK"
}

# Notes started one after another (each at a multiple of step) and left to ring together.
jingle() { # out step note_seconds note...
  local target=$1 step=$2 len=$3; shift 3
  local inputs=() i=0 note
  for note in "$@"; do
    bell "$tmp/j$i.wav" "$(hz "$note")" "$len"
    "${SOX[@]}" "$tmp/j$i.wav" "$tmp/jp$i.wav" pad "$(awk -v i=$i -v s="$step" 'BEGIN{print i*s}')"
    inputs+=("$tmp/jp$i.wav"); i=$((i + 1))
  done
  if [ ${#inputs[@]} -eq 1 ]; then cp "${inputs[0]}" "$target"; else "${SOX[@]}" -m "${inputs[@]}" "$target"; fi
}

# ---- cheers: three or four rising notes each, so a random pick varies ----
jingle "$tmp/c1.wav" 0.10 0.42 C5 E5 G5 C6;  finish "$tmp/c1.wav" "$out/cheer_1.wav"
jingle "$tmp/c2.wav" 0.09 0.40 D5 G5 A5 D6;  finish "$tmp/c2.wav" "$out/cheer_2.wav"
jingle "$tmp/c3.wav" 0.13 0.50 E5 A5 C6;     finish "$tmp/c3.wav" "$out/cheer_3.wav"
jingle "$tmp/c4.wav" 0.07 0.45 G5 A5 C6 E6;  finish "$tmp/c4.wav" "$out/cheer_4.wav"

# ---- sparkle: a quick high run ----
jingle "$tmp/sp.wav" 0.045 0.28 E6 G6 A6 C7 E7
finish "$tmp/sp.wav" "$out/sparkle.wav"

# ---- fanfare: a rising arpeggio into a held chord, with a sparkle on top ----
jingle "$tmp/fa.wav" 0.14 0.6 C5 E5 G5 C6
for n in C5 E5 G5 C6 E6; do
  "${SOX[@]}" -n -r $RATE -c 1 "$tmp/ch_$n.wav" synth 1.3 sine "$(hz "$n")" tremolo 6 18 fade q 0.05 1.3 0.9
done
"${SOX[@]}" -m "$tmp"/ch_*.wav "$tmp/chord.wav"
"${SOX[@]}" "$tmp/chord.wav" "$tmp/chord_p.wav" pad 0.56
jingle "$tmp/fs.wav" 0.05 0.3 G6 A6 C7 D7 E7 G7
"${SOX[@]}" "$tmp/fs.wav" "$tmp/fs_p.wav" pad 0.8
"${SOX[@]}" -m -v 0.45 "$tmp/fa.wav" -v 0.4 "$tmp/chord_p.wav" -v 0.25 "$tmp/fs_p.wav" "$tmp/fanfare.wav"
finish "$tmp/fanfare.wav" "$out/fanfare.wav"

# ---- start-up sound: a slow chime up the scale ----
jingle "$tmp/logo.wav" 0.12 0.5 C5 E5 G5 A5 C6
finish "$tmp/logo.wav" "$out/logo.wav"

# ---- interface ----
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/click.wav" synth 0.05 sine 1400:900 fade q 0.002 0.05 0.04
finish "$tmp/click.wav" "$out/click.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/pop.wav" synth 0.09 sine 320:1500 fade q 0.003 0.09 0.06
finish "$tmp/pop.wav" "$out/pop.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/whoosh.wav" synth 0.45 pinknoise band 900 700 fade q 0.18 0.45 0.26 \
  phaser 0.8 0.74 3 0.4 0.5 -t
finish "$tmp/whoosh.wav" "$out/whoosh.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/rise.wav" synth 0.4 sine 380:900 fade q 0.05 0.4 0.2
jingle "$tmp/openb.wav" 0.06 0.45 G5 C6
"${SOX[@]}" "$tmp/openb.wav" "$tmp/openb_p.wav" pad 0.25
"${SOX[@]}" -m -v 0.3 "$tmp/rise.wav" -v 0.6 "$tmp/openb_p.wav" "$tmp/open.wav"
finish "$tmp/open.wav" "$out/open.wav"

# ---- care actions ----
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/brush.wav" synth 0.9 pinknoise highpass 2500 lowpass 7000 tremolo 8 90 \
  fade q 0.05 0.9 0.1
finish "$tmp/brush.wav" "$out/brush.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/w1.wav" synth 0.95 pinknoise band 1400 900 tremolo 11 35
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/w2.wav" synth 0.95 brownnoise lowpass 900
"${SOX[@]}" -m -v 0.5 "$tmp/w1.wav" -v 0.4 "$tmp/w2.wav" "$tmp/water.wav" fade q 0.08 0.95 0.2
finish "$tmp/water.wav" "$out/water.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/s1.wav" synth 0.55 brownnoise lowpass 1200 fade q 0.005 0.55 0.5
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/s2.wav" synth 0.25 whitenoise highpass 2500 lowpass 6000 fade q 0.003 0.25 0.23
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/s3.wav" synth 0.12 sine 260:700 fade q 0.003 0.12 0.1
"${SOX[@]}" "$tmp/s3.wav" "$tmp/s3p.wav" pad 0.12
"${SOX[@]}" -m -v 0.5 "$tmp/s1.wav" -v 0.25 "$tmp/s2.wav" -v 0.2 "$tmp/s3p.wav" "$tmp/splash.wav"
finish "$tmp/splash.wav" "$out/splash.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/q1.wav" synth 0.16 sine 1100:1700 tremolo 28 35 fade q 0.01 0.16 0.06
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/q2.wav" synth 0.2 sine 1250:1900 tremolo 28 35 fade q 0.01 0.2 0.08
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/qgap.wav" trim 0 0.05
"${SOX[@]}" "$tmp/q1.wav" "$tmp/qgap.wav" "$tmp/q2.wav" "$tmp/squeak.wav"
finish "$tmp/squeak.wav" "$out/squeak.wav"
for i in 0 1 2; do
  "${SOX[@]}" -n -r $RATE -c 1 "$tmp/m$i.wav" synth 0.13 brownnoise lowpass 1000 highpass 150 fade q 0.005 0.13 0.1
  "${SOX[@]}" "$tmp/m$i.wav" "$tmp/mp$i.wav" pad "$(awk -v i=$i 'BEGIN{print i*0.2}')"
done
"${SOX[@]}" -m -v 0.5 "$tmp/mp0.wav" -v 0.42 "$tmp/mp1.wav" -v 0.35 "$tmp/mp2.wav" "$tmp/chew.wav"
finish "$tmp/chew.wav" "$out/chew.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/g1.wav" synth 0.12 sine 520:170 fade q 0.005 0.12 0.05
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/g2.wav" synth 0.1 sine 200:620 fade q 0.005 0.1 0.07
"${SOX[@]}" "$tmp/g1.wav" "$tmp/g2.wav" "$tmp/gulp.wav" lowpass 1500
finish "$tmp/gulp.wav" "$out/gulp.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/k1.wav" synth 0.03 whitenoise highpass 1500 fade q 0.001 0.03 0.025
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/k2.wav" synth 0.05 whitenoise band 3000 1500 fade q 0.001 0.05 0.045
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/kgap.wav" trim 0 0.07
"${SOX[@]}" "$tmp/k1.wav" "$tmp/kgap.wav" "$tmp/k2.wav" "$tmp/shutter.wav"
finish "$tmp/shutter.wav" "$out/shutter.wav"

# ---- skin care and creams: a spray's hiss, a soft rub, a powder puff, a cream squish ----
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sp1.wav" synth 0.6 whitenoise highpass 3500 lowpass 9000 fade q 0.06 0.6 0.2
finish "$tmp/sp1.wav" "$out/spray.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/rb.wav" synth 0.45 pinknoise band 1800 1400 tremolo 9 70 fade q 0.05 0.45 0.15
finish "$tmp/rb.wav" "$out/rub.wav"
for i in 0 1; do
  "${SOX[@]}" -n -r $RATE -c 1 "$tmp/pf$i.wav" synth 0.22 brownnoise lowpass 700 fade q 0.01 0.22 0.18
  "${SOX[@]}" "$tmp/pf$i.wav" "$tmp/pfp$i.wav" pad "$(awk -v i=$i 'BEGIN{print i*0.3}')"
done
"${SOX[@]}" -m -v 0.6 "$tmp/pfp0.wav" -v 0.45 "$tmp/pfp1.wav" "$tmp/poof.wav"
finish "$tmp/poof.wav" "$out/poof.wav"
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sq1.wav" synth 0.18 sine 300:140 tremolo 30 60 fade q 0.01 0.18 0.1
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sq2.wav" synth 0.18 brownnoise lowpass 900 fade q 0.01 0.18 0.15
"${SOX[@]}" -m -v 0.5 "$tmp/sq1.wav" -v 0.35 "$tmp/sq2.wav" "$tmp/squish.wav"
finish "$tmp/squish.wav" "$out/squish.wav"

# ---- music: each voice is a run of notes whose lengths add up to the loop exactly ----
# voice out beat_seconds rate sound note:beats ...   (sound: bell or pad; note "R" rests)
voice() {
  local target=$1 beat=$2 rate=$3 kind=$4; shift 4
  local parts=() i=0 item note beats len
  for item in "$@"; do
    note=${item%%:*}; beats=${item#*:}
    len=$(awk -v b="$beats" -v s="$beat" 'BEGIN{printf "%.4f", b*s}')
    if [ "$note" = R ]; then
      "${SOX[@]}" -n -r "$rate" -c 1 "$tmp/v$i.wav" trim 0 "$len"
    elif [ "$kind" = bell ]; then
      bell "$tmp/v$i.wav" "$(hz "$note")" "$len" "$rate"
    else
      "${SOX[@]}" -n -r "$rate" -c 1 "$tmp/v$i.wav" synth "$len" sine "$(hz "$note")" \
        fade q "$(awk -v l="$len" 'BEGIN{print l*0.25}')" "$len" "$(awk -v l="$len" 'BEGIN{print l*0.45}')"
    fi
    parts+=("$tmp/v$i.wav"); i=$((i + 1))
  done
  "${SOX[@]}" "${parts[@]}" "$target"
}

music() { # out melody bass pad
  "${SOX[@]}" -m -v 0.5 "$2" -v 0.28 "$3" -v 0.18 "$4" -r 22050 -c 1 "$tmp/mix.wav" lowpass 6000
  "${SOX[@]}" "$tmp/mix.wav" -C 1 "$1" fade q 0.005 -0 0.01 norm "$MUSIC_PEAK"
}

# Menu: C major pentatonic, 100 beats a minute, ten bars of four (24 s).
B=0.6
voice "$tmp/menu_mel.wav" $B 22050 bell \
  E5:1 G5:1 A5:1 G5:1  E5:1 C5:1 D5:2  D5:1 E5:1 G5:1 E5:1  D5:1 C5:1 C5:2 \
  G5:1 A5:1 C6:1 A5:1  G5:1 E5:1 G5:2  A5:1 G5:1 E5:1 D5:1  E5:1 D5:1 D5:2 \
  E5:0.5 G5:0.5 A5:1 G5:1 E5:1  D5:1 E5:1 C5:2
voice "$tmp/menu_bass.wav" $B 22050 bell \
  C3:2 G3:2  A2:2 E3:2  G2:2 D3:2  C3:2 G3:2  C3:2 G3:2  A2:2 E3:2  G2:2 D3:2  D3:2 A3:2 \
  C3:2 G3:2  C3:2 G2:2
voice "$tmp/menu_pad.wav" $B 22050 pad \
  G4:4 E4:4 D4:4 E4:4 G4:4 E4:4 D4:4 A4:4 G4:4 E4:4
music "$out/music_menu.ogg" "$tmp/menu_mel.wav" "$tmp/menu_bass.wav" "$tmp/menu_pad.wav"

# Care scenes: G major pentatonic, a slow waltz at 90 beats a minute, twelve bars of three (24 s).
B=0.6667
voice "$tmp/care_mel.wav" $B 22050 bell \
  B4:2 D5:1  E5:2 D5:1  B4:1 A4:1 G4:1  A4:3 \
  B4:2 D5:1  E5:1 G5:1 E5:1  D5:2 B4:1  D5:3 \
  E5:2 D5:1  B4:1 D5:1 A4:1  B4:1 A4:1 G4:1  G4:3
voice "$tmp/care_bass.wav" $B 22050 bell \
  G2:1 D3:2  E2:1 B2:2  G2:1 D3:2  D2:1 A2:2  G2:1 D3:2  E2:1 B2:2  G2:1 D3:2  D2:1 A2:2 \
  E2:1 B2:2  G2:1 D3:2  D2:1 A2:2  G2:1 D3:2
voice "$tmp/care_pad.wav" $B 22050 pad \
  B3:3 B3:3 D4:3 A3:3 B3:3 B3:3 D4:3 A3:3 B3:3 D4:3 A3:3 B3:3
music "$out/music_care.ogg" "$tmp/care_mel.wav" "$tmp/care_bass.wav" "$tmp/care_pad.wav"

# Start-up clip: two seconds of bells over a held chord.
voice "$tmp/intro_mel.wav" 0.2 $RATE bell C5:1 E5:1 G5:1 A5:1 C6:1 G5:1 C6:4
voice "$tmp/intro_pad.wav" 2.0 $RATE pad C4:1
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/intro_p2.wav" synth 2.0 sine "$(hz G4)" fade q 0.3 2.0 0.9
"${SOX[@]}" -m -v 0.6 "$tmp/intro_mel.wav" -v 0.2 "$tmp/intro_pad.wav" -v 0.15 "$tmp/intro_p2.wav" "$tmp/intro.wav"
"${SOX[@]}" "$tmp/intro.wav" -C 3 "$out/intro.ogg" fade q 0.005 -0 0.2 norm "$PEAK"

# ---- snack and shower ----
# A sip through a straw: a soft slurp, a gulp and a breath, so the drinking loop does not rattle.
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sl.wav" synth 0.22 pinknoise band 1800 900 tremolo 30 60 fade q 0.03 0.22 0.08
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sg1.wav" synth 0.11 sine 480:190 fade q 0.005 0.11 0.05
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sg2.wav" synth 0.09 sine 210:560 fade q 0.005 0.09 0.06
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sgap.wav" trim 0 0.05
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/srest.wav" trim 0 0.28
"${SOX[@]}" "$tmp/sl.wav" "$tmp/sgap.wav" "$tmp/sg1.wav" "$tmp/sg2.wav" "$tmp/srest.wav" "$tmp/sip.wav" lowpass 2500
finish "$tmp/sip.wav" "$out/snack_sip.wav"
# The shower gel's squeeze: a short wet squirt with a little plop.
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sq1.wav" synth 0.22 brownnoise band 700 500 fade q 0.01 0.22 0.15
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sq2.wav" synth 0.1 sine 300:900 fade q 0.004 0.1 0.07
"${SOX[@]}" "$tmp/sq2.wav" "$tmp/sq2p.wav" pad 0.16
"${SOX[@]}" -m -v 0.6 "$tmp/sq1.wav" -v 0.35 "$tmp/sq2p.wav" "$tmp/squirt.wav"
finish "$tmp/squirt.wav" "$out/shower_squirt.wav"
# The shower's spray while it is held: running water with a fizz on top (loops).
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sp1.wav" synth 0.9 pinknoise band 2200 1600 tremolo 13 25
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sp2.wav" synth 0.9 whitenoise highpass 4000 lowpass 9000
"${SOX[@]}" -m -v 0.55 "$tmp/sp1.wav" -v 0.2 "$tmp/sp2.wav" "$tmp/spray.wav" fade q 0.05 0.9 0.05
finish "$tmp/spray.wav" "$out/shower_spray.wav"

# ---- bath time: shampoo, lather, the hand shower, the comb ----
# The shampoo's squirt: a short wet squelch falling in pitch.
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sq1.wav" synth 0.22 brownnoise lowpass 900 tremolo 30 60 fade q 0.004 0.22 0.12
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sq2.wav" synth 0.18 sine 700:220 fade q 0.004 0.18 0.1
"${SOX[@]}" -m -v 0.6 "$tmp/sq1.wav" -v 0.35 "$tmp/sq2.wav" "$tmp/squirt.wav"
finish "$tmp/squirt.wav" "$out/bath_squirt.wav"
# Lathering: soft rubbing with little bubble pops on top.
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/l1.wav" synth 0.6 pinknoise band 1800 1200 tremolo 6 70 fade q 0.04 0.6 0.15
for i in 0 1 2; do
  "${SOX[@]}" -n -r $RATE -c 1 "$tmp/lp$i.wav" synth 0.06 sine "$((500 + i * 260)):$((1400 + i * 300))" fade q 0.002 0.06 0.04
  "${SOX[@]}" "$tmp/lp$i.wav" "$tmp/lpp$i.wav" pad "$(awk -v i=$i 'BEGIN{print 0.08 + i*0.17}')"
done
"${SOX[@]}" -m -v 0.45 "$tmp/l1.wav" -v 0.3 "$tmp/lpp0.wav" -v 0.3 "$tmp/lpp1.wav" -v 0.3 "$tmp/lpp2.wav" "$tmp/lather.wav"
finish "$tmp/lather.wav" "$out/bath_lather.wav"
# Running water from the hand shower: a steady hiss that loops, so no fade on its body.
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sh1.wav" synth 0.96 pinknoise highpass 600 lowpass 6500 tremolo 13 12
"${SOX[@]}" -n -r $RATE -c 1 "$tmp/sh2.wav" synth 0.96 brownnoise lowpass 700
"${SOX[@]}" -m -v 0.5 "$tmp/sh1.wav" -v 0.35 "$tmp/sh2.wav" "$tmp/shower.wav"
finish "$tmp/shower.wav" "$out/bath_shower.wav"
# The comb sliding through: three soft zips.
for i in 0 1 2; do
  "${SOX[@]}" -n -r $RATE -c 1 "$tmp/z$i.wav" synth 0.12 whitenoise band 3200 1800 tremolo 60 80 fade q 0.01 0.12 0.06
  "${SOX[@]}" "$tmp/z$i.wav" "$tmp/zp$i.wav" pad "$(awk -v i=$i 'BEGIN{print i*0.16}')"
done
"${SOX[@]}" -m -v 0.5 "$tmp/zp0.wav" -v 0.45 "$tmp/zp1.wav" -v 0.4 "$tmp/zp2.wav" "$tmp/comb.wav"
finish "$tmp/comb.wav" "$out/bath_comb.wav"

# ---- the level map: a locked level's soft "not yet", two muted bell notes falling ----
jingle "$tmp/lk.wav" 0.16 0.34 A4 E4
"${SOX[@]}" "$tmp/lk.wav" "$tmp/lk_soft.wav" lowpass 1600
finish "$tmp/lk_soft.wav" "$out/locked.wav"

# ---- the baby's voice: one voice for every line in every language ----
# SVOX Pico's voices are the most natural Debian has for English, Spanish and French alike (espeak-ng's
# are formant voices; festival has none for Spanish or French), so every language gets the same voice,
# made childlike the same way: Pico raises the pitch and slows down, and sox lifts the whole voice a
# little (a shorter voice than a grown-up's) and trims the silence Pico leaves around the words.
# The words are the "voice.<line>" texts of data/texts.json; data/sounds/voice/lines.json names the
# clip each line stands for and its wordless sound, which a language without the line plays instead.
VOICE_RATE=22050
VOICE_PITCH=140  # Pico's pitch, percent of its own
VOICE_SPEED=85   # Pico's speed, percent of its own
VOICE_LIFT=150   # cents the whole voice goes up after
pico_language() { case $1 in en) echo en-US ;; es) echo es-ES ;; fr) echo fr-FR ;; *) echo "" ;; esac; }
say() { # language out words (as Pico reads them: plain apostrophes and spaces, markup escaped)
  pico2wave -l "$(pico_language "$1")" -w "$tmp/pico.wav" \
    "<pitch level='$VOICE_PITCH'><speed level='$VOICE_SPEED'>$3</speed></pitch>"
  "${SOX[@]}" "$tmp/pico.wav" -c 1 "$tmp/voice.wav" silence 1 0.01 -50d reverse silence 1 0.01 -50d reverse \
    pitch "$VOICE_LIFT" highpass 100 lowpass 7000 rate "$VOICE_RATE" pad 0.03 0.08
  mkdir -p "$(dirname "$2")"
  "${SOX[@]}" "$tmp/voice.wav" -C 3 "$2" fade q 0.005 -0 0.02 norm "$PEAK"
}
# Wordless sounds, in English spelling (what Pico reads them as matters, not the language).
say en "$out/voice/wordless/yay.ogg" "Yay!"
say en "$out/voice/wordless/mmm.ogg" "Mmm!"
say en "$out/voice/wordless/giggle.ogg" "Hee hee hee!"
# Every line in every language Pico speaks: "language<TAB>line<TAB>words" from the texts, the
# words with typographic apostrophes and no-break spaces made plain and markup characters escaped.
while IFS=$'\t' read -r language line words; do
  if [ -z "$(pico_language "$language")" ]; then
    echo "no voice for \"$language\": its lines are wordless"; continue
  fi
  say "$language" "$out/voice/$language/$line.ogg" "$words"
done < <(python3 - "$root/data/texts.json" <<'PY'
import json, sys
for language, texts in json.load(open(sys.argv[1], encoding="utf-8")).items():
    for key, words in texts.items():
        if key.startswith("voice."):
            words = words.replace("\u2019", "'").replace("\u00a0", " ")
            words = words.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            print(f"{language}\t{key[len('voice.'):]}\t{words}")
PY
)

# ---- report lengths and peaks; effects must stay under a second ----
status=0
for f in "$out"/*.wav "$out"/*.ogg "$out"/voice/*/*.ogg; do
  len=$(soxi -D "$f")
  peak=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
  printf '%-24s %6.2f s  peak %6s dB\n' "${f#"$out"/}" "$len" "$peak"
  case $(basename "$f") in
    fanfare.wav|*.ogg) ;;
    *.wav) awk -v l="$len" 'BEGIN{exit !(l >= 1.0)}' && { echo "  too long for an effect"; status=1; } ;;
  esac
done
exit $status
