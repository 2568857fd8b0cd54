#!/usr/bin/env bash
# Regenerates the toolbar glyphs of Inkvara (our own fallback icons).
#
# Every glyph is drawn with ImageMagick MVG drawing primitives in a
# 24-unit design grid (the 48 px program icon uses the same grid scaled
# by 2), rendered at four times the final size and box-filtered down, so
# edges on whole design units land exactly on pixel borders and stay crisp.
#
# Usage:  resources/glyphs/make-glyphs.sh [output-dir]
# Needs:  ImageMagick 6 (`convert`), awk, the DejaVu fonts (help, font and write glyphs).
#
# Notes on the ImageMagick 6.9 MVG renderer used here:
#  * stroked open paths/polylines with more than a few points get an
#    unwanted closing stroke (arcs and beziers too), so curves are
#    emitted as short `line` segments with round caps (seg_arc/seg_poly);
#  * no gradients (flat style).
set -euo pipefail

OUT=${1:-$(cd "$(dirname "$0")" && pwd)}
SS=4            # supersampling factor
mkdir -p "$OUT"

command -v convert >/dev/null || { echo "make-glyphs: ImageMagick 'convert' not found" >&2; exit 1; }

# ---------------------------------------------------------------- helpers

# pts_arc CX CY RX RY A0 A1  -> "x,y x,y ..." along an elliptic arc
# (degrees, screen convention: 0 = east, 90 = south).
pts_arc() {
    awk -v cx="$1" -v cy="$2" -v rx="$3" -v ry="$4" -v a0="$5" -v a1="$6" 'BEGIN {
        d = a1 - a0; if (d < 0) d = -d; n = int(d / 6) + 2;
        for (i = 0; i <= n; i++) {
            a = (a0 + (a1 - a0) * i / n) * 3.14159265358979 / 180;
            printf "%s%.3f,%.3f", (i ? " " : ""), cx + rx * cos(a), cy + ry * sin(a);
        }
    }'
}

# pts_wave X0 X1 YC AMP PERIODS -> "x,y ..." along a sine wave
pts_wave() {
    awk -v x0="$1" -v x1="$2" -v yc="$3" -v amp="$4" -v per="$5" 'BEGIN {
        n = int(per * 16) + 2;
        for (i = 0; i <= n; i++) {
            t = i / n;
            printf "%s%.3f,%.3f", (i ? " " : ""), x0 + (x1 - x0) * t,
                yc - amp * sin(t * per * 2 * 3.14159265358979);
        }
    }'
}

# seg_poly "x,y x,y ..."  -> one `line` primitive per segment
seg_poly() {
    awk -v p="$1" 'BEGIN {
        n = split(p, a, " ");
        for (i = 1; i < n; i++) printf "line %s %s\n", a[i], a[i + 1];
    }'
}

# seg_arc CX CY R A0 A1  -> stroked circular arc as line segments
seg_arc() { seg_poly "$(pts_arc "$1" "$2" "$3" "$3" "$4" "$5")"; }

# arrow_head CX CY R A DIR LEN HALF -> polygon of an arrow head whose base
# sits on the circle (CX,CY,R) at angle A, pointing along the circle
# (DIR=+1 clockwise, -1 counter-clockwise).
arrow_head() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v a="$4" -v dir="$5" -v len="$6" -v h="$7" 'BEGIN {
        t = a * 3.14159265358979 / 180;
        px = cx + r * cos(t); py = cy + r * sin(t);
        nx = cos(t); ny = sin(t);                 # radial
        tx = -sin(t) * dir; ty = cos(t) * dir;    # tangent
        printf "polygon %.3f,%.3f %.3f,%.3f %.3f,%.3f\n",
            px + tx * len, py + ty * len, px + nx * h, py + ny * h, px - nx * h, py - ny * h;
    }'
}

# render NAME SIZE MVG  -> NAME.png, SIZE x SIZE, transparent background
render() {
    local name=$1 size=$2 body=$3 big=$(( $2 * SS ))
    convert -size "${big}x${big}" xc:none \
        -draw "translate -0.5,-0.5 scale $SS,$SS
$body" \
        -filter Box -resize "${size}x${size}" \
        -strip -define png:exclude-chunks=date,time,tIME \
        PNG32:"$OUT/$name.png"
}

# ---------------------------------------------------------------- colours
INK='#241f31'        # outlines
FRAME='#3d3846'      # monitor bezel, dark parts
STAND='#5e5c64'
SCREEN='#62a0ea'
SCREEN_HI='#99c1f1'
RED='#e01b24'
RED_D='#a51d2d'
YEL='#f6d32d'
YEL_D='#e5a50a'
WOOD='#f9dfb0'
GREEN='#33d17a'
GREEN_D='#1c7a44'
BLUE='#3584e4'
BLUE_D='#1a5fb4'
BROWN='#b5835a'
BROWN_D='#63452c'

# ---------------------------------------------------------------- parts

# monitor X0 Y0 X1 Y1 : bezel box with the screen 1.5 inside (chin 2.2)
# and a stand below Y1
monitor() {
    local x0=$1 y0=$2 x1=$3 y1=$4
    cat <<EOF
push graphic-context
  stroke $INK stroke-width 0.8 fill $STAND
  polygon $(awk -v a="$x0" -v b="$x1" -v y="$y1" 'BEGIN{c=(a+b)/2; printf "%g,%g %g,%g %g,%g %g,%g", c-2,y, c+2,y, c+2.6,y+2.6, c-2.6,y+2.6}')
  roundrectangle $(awk -v a="$x0" -v b="$x1" -v y="$y1" 'BEGIN{c=(a+b)/2; printf "%g,%g %g,%g", c-5,y+2.2, c+5,y+3.6}') 0.8,0.8
  fill $FRAME
  roundrectangle $x0,$y0 $x1,$y1 1.2,1.2
  stroke none fill $SCREEN
  rectangle $(awk -v a="$x0" -v b="$y0" -v c="$x1" -v d="$y1" 'BEGIN{printf "%g,%g %g,%g", a+1.5,b+1.5, c-1.5,d-2.2}')
  fill $SCREEN_HI
  polygon $(awk -v a="$x0" -v b="$y0" -v c="$x1" -v d="$y1" 'BEGIN{w=c-a; printf "%g,%g %g,%g %g,%g", a+1.5,b+1.5, a+1.5+w*0.45,b+1.5, a+1.5,d-2.2}')
pop graphic-context
EOF
}

# pen TIPX TIPY ANGLE [SCALE] : pencil-like pen with its tip at
# (TIPX,TIPY), body towards ANGLE degrees clockwise from "up"
pen() {
    cat <<EOF
push graphic-context
  translate $1,$2
  rotate $3
  scale ${4:-1},${4:-1}
  stroke $INK stroke-width 0.8 stroke-linejoin round
  fill $WOOD
  polygon 0,0 -2.1,-5 2.1,-5
  fill $YEL
  polygon -2.1,-5 2.1,-5 2.1,-15 -2.1,-15
  stroke none fill $YEL_D
  polygon 0.7,-5.4 1.7,-5.4 1.7,-14.6 0.7,-14.6
  stroke $INK fill $RED
  polygon -2.1,-15 2.1,-15 2.1,-17.6 -2.1,-17.6
  stroke none
  polygon 0,0.2 -0.9,-2.1 0.9,-2.1
pop graphic-context
EOF
}

# ---------------------------------------------------------------- glyphs

# screen writing: pen writing over a monitor
render screenpen 24 "
$(monitor 0.5 3.5 19.5 17.5)
push graphic-context
  stroke $RED stroke-width 1.4 stroke-linecap round
  $(seg_poly "$(pts_wave 3.4 9.6 10.6 2 0.75)")
pop graphic-context
$(pen 9.6 12.6 45 0.92)
"

# electronic whiteboard on a stand
render whiteboard 24 "
push graphic-context
  stroke $STAND stroke-width 1.6 stroke-linecap round
  line 7,17 4,22.5
  line 17,17 20,22.5
  stroke $INK stroke-width 1 fill '#ffffff'
  rectangle 1.5,2.5 22.5,16.5
  stroke $INK stroke-width 0.8 fill $STAND
  rectangle 4.5,16.5 19.5,18
  stroke $BLUE_D stroke-width 1.4 stroke-linecap round fill none
  $(seg_poly '4.5,13 7.5,8.5 10,11 13.5,5.5')
  stroke $RED stroke-width 1
  line 15,6.5 20,6.5
  line 15,9.5 19,9.5
  stroke $GREEN_D
  line 15,12.5 20,12.5
pop graphic-context
"

# screenshot of the whole screen: monitor with a photo camera
render screenshot 24 "
$(monitor 0.5 1.5 17.5 14.5)
push graphic-context
  stroke '#f6f5f4' stroke-width 2.2 stroke-linejoin round fill '#f6f5f4'
  roundrectangle 9.5,12.5 23,22.5 1.5,1.5
  polygon 12.5,12.5 13.8,10.6 18,10.6 19.3,12.5
  stroke $INK stroke-width 0.8 fill $STAND
  polygon 12.5,12.5 13.8,10.6 18,10.6 19.3,12.5
  fill $FRAME
  roundrectangle 9.5,12.5 23,22.5 1.5,1.5
  fill '#deddda'
  circle 16.25,17.5 16.25,20.9
  fill $BLUE
  circle 16.25,17.5 16.25,19.4
  stroke none fill '#ffffff'
  circle 15.6,16.8 15.6,17.4
  fill $YEL
  rectangle 20.3,14 21.8,15.2
pop graphic-context
"

# paint program: palette and brush
render paint 24 "
push graphic-context
  stroke $BROWN_D stroke-width 0.8 fill '#e9b872' fill-rule evenodd
  path 'M $(pts_arc 10.5 14 10 8 0 360 | sed 's/ / L /g') Z M $(pts_arc 14.5 18.2 1.7 1.5 0 360 | sed 's/ / L /g') Z'
  stroke $INK stroke-width 0.6
  fill $RED
  circle 5,13 5,14.9
  fill $YEL
  circle 7.5,9 7.5,10.9
  fill $GREEN
  circle 12,8 12,9.9
  fill $BLUE
  circle 5.8,17.6 5.8,19.5
  fill '#ffffff'
  circle 10,18.5 10,20.2
pop graphic-context
push graphic-context
  translate 14.5,12.5
  rotate 42
  stroke $INK stroke-width 0.7 stroke-linejoin round
  fill $BROWN
  polygon -1.3,-6 1.3,-6 0.9,-15 -0.9,-15
  fill '#c0bfbc'
  polygon -1.4,-3.8 1.4,-3.8 1.3,-6 -1.3,-6
  fill $BLUE
  polygon 0,0.6 -1.3,-1.6 -1.4,-3.8 1.4,-3.8 1.3,-1.6
pop graphic-context
"

# video camera
render camera 24 "
push graphic-context
  stroke $INK stroke-width 0.8 stroke-linejoin round
  fill $FRAME
  polygon 15.5,11 22.5,7.5 22.5,18.5 15.5,15
  fill $BLUE
  roundrectangle 1.5,7 15.5,19 2,2
  fill $STAND
  circle 5,5 5,7.5
  circle 11,5 11,7.5
  stroke none fill $BLUE_D
  rectangle 2.5,15.5 14.5,17.8
  fill '#ffffff'
  polygon 2.6,8.1 8,8.1 2.6,12
  stroke $INK stroke-width 0.6 fill $RED
  circle 12.2,10.3 12.2,11.8
pop graphic-context
"

# help / about: question mark in a circle
render help 24 "
push graphic-context
  stroke $BLUE_D stroke-width 1 fill $BLUE
  circle 12,12 12,1.5
  stroke none fill '#ffffff'
  font DejaVu-Sans-Bold font-size 16 text-anchor middle
  text 12,17.8 '?'
pop graphic-context
"

# exit the program: red power symbol
render exit 24 "
push graphic-context
  stroke $RED_D stroke-width 1 fill $RED
  circle 12,12 12,1.5
  stroke '#ffffff' stroke-width 2.2 stroke-linecap round fill none
  $(seg_arc 12 12.6 5.6 -55 235)
  line 12,5.2 12,11.6
pop graphic-context
"

# eraser: rubber block with a wiped trail
render eraser 24 "
push graphic-context
  stroke '#9a9996' stroke-width 1.2 stroke-linecap round
  line 2,21.5 11,21.5
  line 4,19 8,19
pop graphic-context
push graphic-context
  translate 13.5,11.5
  rotate -40
  stroke $INK stroke-width 0.8 stroke-linejoin round
  fill $BLUE
  roundrectangle -1,-4.5 9,4.5 1.2,1.2
  fill '#f66151'
  roundrectangle -9,-4.5 -1,4.5 1.2,1.2
  stroke none fill '#ffffff'
  rectangle 1.5,-3.5 6.5,-2.6
  fill '#f99c8f'
  rectangle -8,-3.5 -2,-2.6
pop graphic-context
"

# magnifying glass (and a greyed copy for the disabled state)
render magnifier 24 "
push graphic-context
  stroke $INK stroke-width 0.8 stroke-linecap round stroke-linejoin round
  fill $BROWN_D
  polygon $(awk 'BEGIN{c=0.7071; x0=14.6; y0=14.6; x1=21.6; y1=21.6; h=1.9;
        printf "%g,%g %g,%g %g,%g %g,%g", x0-h*c,y0+h*c, x0+h*c,y0-h*c, x1+h*c,y1-h*c, x1-h*c,y1+h*c}')
  fill '#ffffff'
  circle 9.5,9.5 9.5,2.4
  stroke none fill $SCREEN_HI
  circle 9.5,9.5 9.5,3.3
  stroke $FRAME stroke-width 1.8 fill none
  circle 9.5,9.5 9.5,2.9
  stroke '#ffffff' stroke-width 1.2 stroke-linecap round
  $(seg_arc 9.5 9.5 4 195 255)
pop graphic-context
"
convert "$OUT/magnifier.png" -colorspace Gray -level 0%,80% \
    -channel A -evaluate multiply 0.5 +channel \
    -colorspace sRGB -strip -define png:exclude-chunks=date,time,tIME \
    PNG32:"$OUT/magnifier-disabled.png"

# refresh: two circular arrows
REF_ARCS="$(seg_arc 12 12 7 -165 -45)
$(seg_arc 12 12 7 15 135)"
REF_HEADS="$(arrow_head 12 12 7 -45 1 5 3.8)
$(arrow_head 12 12 7 135 1 5 3.8)"
render refresh 24 "
push graphic-context
  stroke $GREEN_D stroke-width 3.8 stroke-linecap round stroke-linejoin round fill $GREEN_D
  $REF_ARCS
  stroke-width 1.6
  $REF_HEADS
  stroke $GREEN stroke-width 2.2 fill $GREEN
  $REF_ARCS
  stroke none
  $REF_HEADS
pop graphic-context
"

# snapshot: cut out a region (dashed rectangle and scissors)
render snapshot 24 "
push graphic-context
  stroke '#ffffff' stroke-width 1 fill none
  rectangle 2.5,2.5 18.5,15.5
  stroke $INK stroke-dasharray 2,2
  rectangle 2.5,2.5 18.5,15.5
pop graphic-context
push graphic-context
  translate 13.4,13.4
  rotate -45
  stroke $INK stroke-width 0.7 stroke-linejoin round fill '#f6f5f4'
  polygon -1.6,3.4 1.2,0.5 3.2,-8.6 -1.2,-0.5
  polygon 1.6,3.4 -1.2,0.5 -3.2,-8.6 1.2,-0.5
  stroke $INK stroke-width 2.6 fill none
  circle -2.8,6.1 -2.8,8
  circle 2.8,6.1 2.8,8
  stroke $RED stroke-width 1.3
  circle -2.8,6.1 -2.8,8
  circle 2.8,6.1 2.8,8
  stroke none fill $INK
  circle 0,0.4 0,1
pop graphic-context
"

# leave the screen pen: open door with an arrow going out
render quit-pen 24 "
push graphic-context
  stroke $INK stroke-width 0.8 stroke-linejoin round
  fill $FRAME
  rectangle 2.5,2.5 13.5,21.5
  fill $BROWN
  polygon 2.5,2.5 8.5,4.2 8.5,23 2.5,21.5
  stroke none fill $YEL
  circle 7.3,13 7.3,13.8
  stroke $GREEN_D stroke-width 0.8 fill $GREEN
  polygon 9,10.3 16,10.3 16,6.8 22.5,12 16,17.2 16,13.7 9,13.7
pop graphic-context
"

# program icon, 48 x 48: pen writing over a screen
render inkvara 48 "
push graphic-context
  scale 2,2
$(monitor 0.5 3.5 21.5 19.5)
  push graphic-context
    stroke $RED stroke-width 1.1 stroke-linecap round
    $(seg_poly "$(pts_wave 3.2 11 12.1 2.2 1.75)")
  pop graphic-context
$(pen 11 14.3 45 0.86)
pop graphic-context
"

# ---------------------------------------------------------------- text panel
# Buttons of the text-writing panel: flat buttons on a sky-blue
# (166,202,240) panel, so shapes keep dark outlines or dark colours.

# sheet X0 Y0 X1 Y1 FILL : sheet of paper with a few text lines
sheet() {
    local x0=$1 y0=$2 x1=$3 y1=$4
    cat <<EOF
push graphic-context
  stroke $INK stroke-width 0.8 stroke-linejoin round fill '${5:-#ffffff}'
  rectangle $x0,$y0 $x1,$y1
  stroke $STAND stroke-width 1 stroke-linecap butt
$(awk -v a="$x0" -v b="$y0" -v c="$x1" -v d="$y1" 'BEGIN{
    for (y = b + 3; y <= d - 2; y += 3) {
        e = (y + 3 > d - 2) ? c - 2 - (c - a) * 0.3 : c - 2;
        printf "  line %g,%g %g,%g\n", a + 2, y, e, y;
    }}')
pop graphic-context
EOF
}

# copy: two overlapping sheets
render copy 24 "
$(sheet 2.5 1.5 14.5 16.5 '#deddda')
$(sheet 8.5 7.5 21.5 22.5)
"

# cut: open scissors, handles down
render cut 24 "
push graphic-context
  translate 12,11
  stroke $INK stroke-width 0.8 stroke-linejoin round fill '#deddda'
  polygon -2.2,3.8 1.8,0.5 5.2,-9.8 -1.5,-1
  polygon 2.2,3.8 -1.8,0.5 -5.2,-9.8 1.5,-1
  stroke $INK stroke-width 3 fill none
  ellipse -3.8,7.4 2.4,2.6 0,360
  ellipse 3.8,7.4 2.4,2.6 0,360
  stroke $RED stroke-width 1.6
  ellipse -3.8,7.4 2.4,2.6 0,360
  ellipse 3.8,7.4 2.4,2.6 0,360
  stroke none fill $INK
  circle 0,0.4 0,1.1
pop graphic-context
"

# paste: clipboard with a sheet on it
render paste 24 "
push graphic-context
  stroke $BROWN_D stroke-width 0.8 stroke-linejoin round fill $BROWN
  roundrectangle 2.5,3.5 17.5,22.5 1.2,1.2
  stroke $INK fill '#c0bfbc'
  roundrectangle 6.5,1.5 13.5,5.5 1,1
pop graphic-context
$(sheet 9.5 9.5 21.5 22.5)
"

# undo: curved arrow to the left
UNDO_SHAFT="$(seg_poly "7,8.5 13,8.5 $(pts_arc 13 14 5.5 5.5 -90 90) 8,19.5")"
UNDO_HEAD="polygon 1.8,8.5 8.2,3.4 8.2,13.6"
render undo 24 "
push graphic-context
  stroke $BLUE_D stroke-width 4 stroke-linecap round stroke-linejoin round fill $BLUE_D
  $UNDO_SHAFT
  stroke-width 1.6
  $UNDO_HEAD
  stroke $BLUE stroke-width 2.4 fill $BLUE
  $UNDO_SHAFT
  stroke none
  $UNDO_HEAD
pop graphic-context
"

# delete the selection: text lines, the selected one crossed out by a red X
render clear 24 "
push graphic-context
  stroke $INK stroke-width 1 stroke-linecap butt
  line 2,3.5 21,3.5
  line 2,17.5 10,17.5
  stroke none fill $BLUE
  rectangle 2,6 20,14
  fill '#ffffff'
  rectangle 4,9 17,11
  stroke $RED_D stroke-width 4.4 stroke-linecap round
  line 12.5,12.5 20,20
  line 20,12.5 12.5,20
  stroke $RED stroke-width 2.6
  line 12.5,12.5 20,20
  line 20,12.5 12.5,20
pop graphic-context
"

# choose the font: serif 'A' with a small 'a'
render font 24 "
push graphic-context
  stroke none fill $INK
  font DejaVu-Serif-Bold font-size 21 text-anchor start
  text 0,20.5 'A'
  fill $BLUE_D
  font DejaVu-Serif-Bold font-size 13
  text 14.6,20.5 'a'
pop graphic-context
"

# write the text onto the screen: pen writing a 'T' and text lines on a monitor
render write 24 "
$(monitor 0.5 3.5 19.5 17.5)
push graphic-context
  stroke none fill '#ffffff'
  font DejaVu-Sans-Bold font-size 11 text-anchor middle
  text 6.3,14.2 'T'
  stroke '#ffffff' stroke-width 1
  line 11,6.5 17,6.5
  line 11,9.5 17,9.5
  line 11,12.5 14,12.5
pop graphic-context
$(pen 15 12.6 40 0.7)
"

# cancel: red circle with a white X
render cancel 24 "
push graphic-context
  stroke $RED_D stroke-width 1 fill $RED
  circle 12,12 12,1.5
  stroke '#ffffff' stroke-width 2.8 stroke-linecap round
  line 7.8,7.8 16.2,16.2
  line 16.2,7.8 7.8,16.2
pop graphic-context
"

# ---------------------------------------------------------------- snapshot viewer
# Flat buttons of the snapshot viewer, on the same sky-blue (166,202,240)
# panel as the text-panel buttons.

# zoom_glass SIGN : magnifying glass with a white lens (so the sign stands
# out from the panel) and a bold dark "+" or "-" in it
zoom_glass() {
    cat <<EOF
push graphic-context
  stroke $INK stroke-width 0.8 stroke-linecap round stroke-linejoin round
  fill $BROWN_D
  polygon $(awk 'BEGIN{c=0.7071; x0=14.8; y0=14.8; x1=21.8; y1=21.8; h=2;
        printf "%g,%g %g,%g %g,%g %g,%g", x0-h*c,y0+h*c, x0+h*c,y0-h*c, x1+h*c,y1-h*c, x1-h*c,y1+h*c}')
  fill '#ffffff'
  circle 9.5,9.5 9.5,1.8
  stroke $FRAME stroke-width 1.8 fill none
  circle 9.5,9.5 9.5,2.3
  stroke $INK stroke-width 3 stroke-linecap butt
  line 5,9.5 14,9.5
EOF
    [ "$1" = "+" ] && echo "  line 9.5,5 9.5,14"
    echo "pop graphic-context"
}

# zoom in: magnifying glass with a "+"
render zoom-in 24 "
$(zoom_glass +)
"

# zoom out: magnifying glass with a "-"
render zoom-out 24 "
$(zoom_glass -)
"

# save to a file: floppy disk with a metal shutter and a label
render save 24 "
push graphic-context
  stroke $INK stroke-width 0.8 stroke-linejoin round fill $BLUE_D
  polygon 2.5,2.5 18.5,2.5 21.5,5.5 21.5,21.5 2.5,21.5
  fill '#c0bfbc'
  rectangle 6.5,2.5 16.5,9.5
  stroke none fill $FRAME
  rectangle 12,4 14,8
  stroke $INK stroke-width 0.8 fill '#ffffff'
  rectangle 5.5,13.5 18.5,21.5
  stroke $STAND stroke-width 1 stroke-linecap butt
  line 7,16.5 17,16.5
  line 7,19.5 14,19.5
pop graphic-context
"

echo "make-glyphs: wrote $(ls "$OUT"/*.png | wc -l) PNG files to $OUT"
