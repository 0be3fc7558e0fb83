// SPDX-License-Identifier: ISC
// tripspeed: the distance covered along a log of time-stamped speed changes.
//
// A line "h:m:s speed" sets a speed in km/h from that time on; a line
// "h:m:s" alone asks for the kilometres covered up to that time.  The
// speed is a step function of time, so the distance is summed interval by
// interval, from the time of one record to the next.

#include <cfloat>
#include <cmath>

#include "../extended.h"
#include "../io.h"

static bool colon();
static void skipline();
static long long span(int, int);
static double
travel(double, long long, long long, long long, double, double, double);
static double per60(double);
static void report(int, int, int, double);

// A colon must follow the number directly.  Anything else is put back so
// that a line feed in its place still ends this line, not the next.
static bool
colon()
{
	int c = getbyte();

	if (c == ':')
		return true;
	ungetbyte(c);
	return false;
}

// Drops a damaged record: the rest of the line the read failed on, up to
// and including its line feed.
static void
skipline()
{
	int c;

	while ((c = getbyte()) != EOF && c != '\n')
		;
}

// The difference of two time fields, exact where it would leave the int
// range.
static long long
span(int now, int last)
{
	return static_cast<long long>(now) - last;
}

// dist plus the interval dh:dm:ds at the rates ph, pm and ps per hour,
// minute and second, as the x87 adds it up: ((dh * ph + dm * pm) + ds *
// ps) + dist, every product and sum kept to 64 bits and only the total
// rounded to a double.
static double
travel(double dist, long long dh, long long dm, long long ds, double ph,
    double pm, double ps)
{
	if constexpr (FLT_EVAL_METHOD == 0) {
		// In doubles the sum p of the products is off by at most 3.01 *
		// 2^-53 times the sum of their sizes, and the x87's by 3.01 *
		// 2^-64 times it plus 2^-64 of the total (a fused multiply-add
		// only brings p closer).  The total h and its error l from
		// two-sum then settle all but a few intervals; 2^-1000 covers
		// products too small for a double's precision.
		double a = static_cast<double>(dh) * ph;
		double b = static_cast<double>(dm) * pm;
		double c = static_cast<double>(ds) * ps;
		double p = (a + b) + c;
		double h = p + dist, t = h - p;
		double l = (p - (h - t)) + (dist - t);
		double err = 0x1p-51 *
		        (std::fabs(a) + std::fabs(b) + std::fabs(c)) +
		    0x1p-62 * std::fabs(h) + 0x1p-1000;
		if (roundsto(h, l, err))
			return h;
	}
	return todouble(
	    (fromint(dh) * fromdouble(ph) + fromint(dm) * fromdouble(pm)) +
	    fromint(ds) * fromdouble(ps) + fromdouble(dist));
}

// x / 60 as the x87 divides a double and stores the quotient.  Where
// double arithmetic is done in doubles, plain division gives the same
// bits: x / 60 is x / 15 / 4, and the binary digits of a fraction k/15
// repeat k's four digits, never all 0 or all 1, so a quotient that is not
// exact never comes within a 64-bit unit of a point halfway between
// doubles, and the first rounding cannot decide the second.
static double
per60(double x)
{
	if constexpr (FLT_EVAL_METHOD == 0)
		return x / 60.0;
	return todouble(fromdouble(x) / fromdouble(60.0));
}

// Every field below 10 gets one leading 0, a negative one too ("0-5").
static void
report(int h, int m, int s, double dist)
{
	if (h <= 9)
		putbyte('0');
	putint(h);
	putbyte(':');
	if (m <= 9)
		putbyte('0');
	putint(m);
	putbyte(':');
	if (s <= 9)
		putbyte('0');
	putint(s);
	putbyte(' ');
	putfixed(dist, 2);
	putbytes(" km\n", 4);
}

int
main()
{
	double dist = 0.0, speed = 0.0;
	double perhour = 0.0, perminute = 0.0, persecond = 0.0;
	int lasth = 0, lastm = 0, lasts = 0;
	int h, m, s, sep, r;

	while ((r = readint(&h)) != EOF) {
		if (r != 1 || !colon() || readint(&m) != 1 || !colon() ||
		    readint(&s) != 1) {
			skipline();
			continue;
		}
		// Only a line feed right after the seconds makes a query; a
		// space, a carriage return or anything else makes a speed
		// record, whose speed may then come from the next line.  A
		// last line ending at the seconds is a query.
		sep = getbyte();
		bool query = sep == '\n' || sep == EOF;
		// A speed that is no number costs only its line: the byte that
		// broke it, a line feed perhaps, is left for skipline.
		if (!query && readdouble(&speed) != 1) {
			skipline();
			continue;
		}

		// The interval at the rates in force before this record.
		dist = travel(dist, span(h, lasth), span(m, lastm),
		    span(s, lasts), perhour, perminute, persecond);

		// Each rate is the stored one before it over 60.
		if (!query) {
			perhour = speed;
			perminute = per60(perhour);
			persecond = per60(perminute);
		}
		lasth = h;
		lastm = m;
		lasts = s;
		if (query)
			report(h, m, s, dist);
	}
	return 0;
}
