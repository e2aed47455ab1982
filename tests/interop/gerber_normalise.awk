# Reduces a Gerber file to a sorted-comparable list of what it draws, in hundredths of a
# millimetre, whatever the units and number format of the file:
#   F <polarity> <aperture> <x> <y>             a flash
#   S <polarity> <aperture> <x1> <y1> <x2> <y2> a stroke
#   E <polarity> <x1> <y1> <x2> <y2>            an edge of a region
#   R <polarity>                                a region
# An aperture is "C<diameter>" or "C<diameter>H<hole>" or "R<width>X<height>".
# Handles the subset the two writers compared here use: one command per line, X and Y always
# both given, %MOMM*% or %MOIN*%, %FSLAXabYab*%.
function tohund(v) {
  # v: the integer as written; scale: hundredths of a millimetre per unit of the last digit
  return int(v * scale + (v < 0 ? -0.5 : 0.5))
}
function size(s) { return int(s * unit + 0.5) }
BEGIN { inch = 0; dec = 2; pol = "D"; region = 0; cur = "" }
{ sub(/\r$/, "") }
/^%MOIN\*%/ { inch = 1 }
/^%MOMM\*%/ { inch = 0 }
/^%FSLAX[0-9][0-9]Y/ { dec = substr($0, 8, 1) + 0 }
/^%LPC\*%/ { pol = "C" }
/^%LPD\*%/ { pol = "D" }
/^%ADD/ {
  unit = inch ? 2540 : 100
  line = $0
  sub(/^%ADD/, "", line); sub(/\*%$/, "", line)
  code = line; sub(/[A-Z].*$/, "", code)
  kind = substr(line, length(code) + 1, 1)
  rest = substr(line, length(code) + 3)
  gsub(/ /, "", rest)
  n = split(rest, p, "X")
  if (kind == "C") ap[code] = "C" size(p[1]) ((n > 1 && size(p[2]) > 0) ? "H" size(p[2]) : "")
  else ap[code] = "R" size(p[1]) "X" size(p[2])
  next
}
/^G36\*/ { region = 1; print "R " pol; next }
/^G37\*/ { region = 0; next }
/D[0-9]+\*$/ && !/^%/ {
  scale = (inch ? 2540 : 100) / (10 ^ dec)
  line = $0
  sub(/^G0?1/, "", line)
  if (match(line, /^G54D[0-9]+\*$/) || match(line, /^D[1-9][0-9]+\*$/)) {
    code = line; sub(/^G54D/, "", code); sub(/^D/, "", code); sub(/\*$/, "", code)
    cur = ap[code]
    next
  }
  op = line; sub(/^.*D0?/, "", op); sub(/\*$/, "", op)
  if (line ~ /^X/) {
    xs = line; sub(/^X/, "", xs); sub(/Y.*$/, "", xs)
    ys = line; sub(/^.*Y/, "", ys); sub(/D.*$/, "", ys)
    nx = tohund(xs + 0); ny = tohund(ys + 0)
  } else { nx = x; ny = y }
  if (op == "3") print "F " pol " " cur " " nx " " ny
  else if (op == "1" && region) print "E " pol " " x " " y " " nx " " ny
  else if (op == "1") print "S " pol " " cur " " x " " y " " nx " " ny
  x = nx; y = ny
}
