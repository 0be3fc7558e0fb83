# SPDX-License-Identifier: ISC
# The distance covered up to each "h:m:s" query of a log whose "h:m:s speed"
# lines set the speed in km/h from their time on.
BEGIN {
	FS = "[: ]+"
}
{
	dist += (($1 - h) * perhour + ($2 - m) * perminute) + ($3 - s) * persecond
	h = $1
	m = $2
	s = $3
	if (NF > 3) {
		perhour = $4 + 0
		perminute = perhour / 60
		persecond = perminute / 60
	} else {
		printf "%02d:%02d:%02d %.2f km\n", h, m, s, dist
	}
}
