#!/usr/bin/env bash
# Makes the small DVD-Video images and folders the disc tests read, with
# ffmpeg, dvdauthor and genisoimage: a few seconds of black video each.
set -euo pipefail
out="$1"
rm -rf "$out" && mkdir -p "$out"
work="$out/.work" && mkdir -p "$work"
cd "$work"

# video NAME pal|ntsc 16:9|4:3 SECONDS AUDIO...  (AUDIO: ac3:6 ac3:2 mp2:1 ...)
video() {
    local name=$1 standard=$2 aspect=$3 seconds=$4; shift 4
    local size=720x576 rate=25 target=pal-dvd
    [ "$standard" = ntsc ] && size=720x480 rate=30000/1001 target=ntsc-dvd
    local inputs=(-f lavfi -i "color=c=black:s=$size:r=$rate") maps=(-map 0:v) codecs=() i=1
    for a in "$@"; do
        local codec=${a%%:*} channels=${a##*:}
        local layout=stereo
        [ "$channels" = 6 ] && layout=5.1
        [ "$channels" = 1 ] && layout=mono
        inputs+=(-f lavfi -i "anullsrc=r=48000:cl=$layout")
        maps+=(-map "$i:a")
        codecs+=("-c:a:$((i - 1))" "$codec" "-ac:a:$((i - 1))" "$channels")
        [ "$codec" = mp2 ] && codecs+=("-b:a:$((i - 1))" 192k)
        i=$((i + 1))
    done
    ffmpeg -v error -y "${inputs[@]}" -t "$seconds" "${maps[@]}" -target "$target" -aspect "$aspect" "${codecs[@]}" "$name.mpg"
}

# author DIR STANDARD XML-TITLESETS  -> DIR/VIDEO_TS
author() {
    local dir=$1 standard=$2 body=$3
    printf '<dvdauthor dest="%s"><vmgm/>%s</dvdauthor>\n' "$dir" "$body" > "$dir.xml"
    VIDEO_FORMAT=$standard dvdauthor -x "$dir.xml" > "$dir.log" 2>&1
}

# region DIR MASK: the regions a disc does not play in, as the video manager says
region() {
    for f in "$1/VIDEO_TS/VIDEO_TS.IFO" "$1/VIDEO_TS/VIDEO_TS.BUP"; do
        printf "$(printf '\\x%02x' "$2")" | dd of="$f" bs=1 seek=$((0x23)) conv=notrunc status=none
    done
}

iso() { genisoimage -quiet -dvd-video -V "$2" -o "$out/$3" "$1"; }

# PAL 16:9 (letterbox only), AC-3 5.1 English and AC-3 stereo German, en/de subtitles, region 2
video pal-wide pal 16:9 4 ac3:6 ac3:2
author pal-wide PAL '<titleset><titles><video format="pal" aspect="16:9" widescreen="nopanscan"/>
  <audio lang="en" format="ac3" channels="6"/><audio lang="de" format="ac3" channels="2"/>
  <subpicture lang="en"/><subpicture lang="de"/>
  <pgc><vob file="pal-wide.mpg" chapters="0,0:02"/></pgc></titles></titleset>'
region pal-wide 0xfd
iso pal-wide ALIEN_DIRECTORS_CUT pal-wide.iso

# NTSC 4:3 stereo, no subtitles, one chapter, region 1
video ntsc-full ntsc 4:3 3 ac3:2
author ntsc-full NTSC '<titleset><titles><video format="ntsc" aspect="4:3"/>
  <audio lang="en" format="ac3" channels="2"/>
  <pgc><vob file="ntsc-full.mpg"/></pgc></titles></titleset>'
region ntsc-full 0xfe
iso ntsc-full HEAT ntsc-full.iso

# Two title sets, three titles of 2, 7 and 3 seconds, regions 2 and 4, DVD-ROM
# content beside VIDEO_TS, as a folder; the longest title is PAL 16:9 with
# pan & scan, a surround stereo and a mono stream, subtitles fr and it.
video short pal 4:3 2 ac3:2
video long pal 16:9 7 ac3:2 mp2:1
video extra pal 16:9 3 ac3:2 mp2:1
author several PAL '<titleset><titles><video format="pal" aspect="4:3"/><audio lang="en" format="ac3" channels="2"/>
  <pgc><vob file="short.mpg"/></pgc></titles></titleset>
  <titleset><titles><video format="pal" aspect="16:9"/>
  <audio lang="fr" format="ac3" channels="2" dolby="surround"/><audio lang="en" format="mp2" channels="1"/>
  <subpicture lang="fr"/><subpicture lang="it"/>
  <pgc><vob file="long.mpg" chapters="0,0:02,0:04"/></pgc><pgc><vob file="extra.mpg"/></pgc></titles></titleset>'
region several 0xf5
mkdir -p several/EXTRAS && echo "trailer" > several/EXTRAS/README.TXT
cp -r several "$out/several-folder"
iso several SEVERAL_TITLES several.iso

# Ten title sets of one title each (the bench reads it)
sets=""
for n in $(seq 1 10); do
    sets+='<titleset><titles><video format="pal" aspect="4:3"/><audio lang="en" format="ac3" channels="2"/>
  <pgc><vob file="short.mpg"/></pgc></titles></titleset>'
done
author ten-sets PAL "$sets"
iso ten-sets TEN_SETS ten-sets.iso

# Bad inputs
mkdir -p "$out/no-video-ts/AUDIO_TS"
mkdir -p data && echo "just data" > data/NOTES.TXT && genisoimage -quiet -V DATA -o "$out/data.iso" data
head -c 2000000 /dev/urandom > "$out/audio-cd.bin"
head -c 600000 "$out/pal-wide.iso" > "$out/cut-short.iso"
: > "$out/empty.iso"
cp -r pal-wide "$out/empty-ifo" && : > "$out/empty-ifo/VIDEO_TS/VIDEO_TS.IFO" && : > "$out/empty-ifo/VIDEO_TS/VIDEO_TS.BUP"
cp -r pal-wide "$out/missing-vts" && rm "$out/missing-vts/VIDEO_TS/VTS_01_0.IFO" "$out/missing-vts/VIDEO_TS/VTS_01_0.BUP"

cd "$out" && rm -rf "$work"
