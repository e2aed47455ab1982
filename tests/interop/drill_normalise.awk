# Reduces an Excellon file to "<diameter> <x> <y>" per hole, in hundredths of a millimetre.
# Knows METRIC or INCH with TZ (numbers without a point count the last digit in thousandths of a
# millimetre, or in tenths of a thousandth of an inch) and tool lines "T<n>C<diameter>".
BEGIN { inch = 0; body = 0 }
{ sub(/\r$/, "") }
/^INCH/ { inch = 1 }
/^METRIC/ { inch = 0 }
/^%/ { body = 1; next }
/^T[0-9]+C/ && !body {
  t = $0; sub(/^T/, "", t); sub(/C.*$/, "", t)
  d = $0; sub(/^.*C/, "", d)
  dia[t + 0] = int(d * (inch ? 2540 : 100) + 0.5)
  next
}
/^T[0-9]+$/ { tool = substr($0, 2) + 0; next }
/^X/ {
  xs = $0; sub(/^X/, "", xs); sub(/Y.*$/, "", xs)
  ys = $0; sub(/^.*Y/, "", ys)
  f = inch ? 0.254 : 0.1
  printf "%d %d %d\n", dia[tool], int(xs * f + (xs < 0 ? -0.5 : 0.5)), int(ys * f + (ys < 0 ? -0.5 : 0.5))
}
