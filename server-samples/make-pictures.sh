#!/bin/sh
# Draws the sample pictures of this folder (needs rsvg-convert from librsvg2-bin): three 2 x 2
# icon sheets and two popup pictures, plain shapes standing in for the maker's game icons.
set -eu
cd "$(dirname "$0")"

icon() {  # x y colour shape
  printf '<g transform="translate(%s %s)"><rect x="12" y="12" width="104" height="104" rx="24" fill="%s"/>%s</g>' "$1" "$2" "$3" "$4"
}
circle='<circle cx="64" cy="64" r="30" fill="#fff"/>'
square='<rect x="38" y="38" width="52" height="52" rx="8" fill="#fff"/>'
triangle='<path d="M64 32 L96 92 L32 92 Z" fill="#fff"/>'
diamond='<path d="M64 30 L98 64 L64 98 L30 64 Z" fill="#fff"/>'

sheet() {  # file c1 c2 c3 c4 (top-left, top-right, bottom-left, bottom-right)
  {
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">'
    icon 0 0 "$2" "$circle"; icon 128 0 "$3" "$square"; icon 0 128 "$4" "$triangle"; icon 128 128 "$5" "$diamond"
    printf '</svg>'
  } > "$1.svg"
  rsvg-convert "$1.svg" -o "$1.png" && rm "$1.svg"
}

popup() {  # file colour
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300"><rect width="400" height="300" rx="32" fill="%s"/><circle cx="200" cy="150" r="80" fill="#fff"/><path d="M175 110 L245 150 L175 190 Z" fill="%s"/></svg>' "$2" "$2" > "$1.svg"
  rsvg-convert "$1.svg" -o "$1.png" && rm "$1.svg"
}

sheet sheet-ac "#ff8a80" "#82b1ff" "#b9f6ca" "#ffd180"
sheet sheet-ac-end "#ea80fc" "#80d8ff" "#ccff90" "#ffe57f"
sheet sheet-b "#ff80ab" "#8c9eff" "#a7ffeb" "#ffff8d"
popup popup "#7e57c2"
popup popup-end "#26a69a"
