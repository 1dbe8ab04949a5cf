#ifndef ZEQA_NUMBERS_H
#define ZEQA_NUMBERS_H

#include <QString>

#include <initializer_list>

namespace zeqa
{

// The value of a coefficient typed as `text`. The text is read in the default
// locale, and when that fails and the default is not C, in the C locale;
// thousands separators are refused in both. Blanks around the number are
// allowed. "nan", "inf", "+inf" and "-inf" (any letter case, blanks around)
// give NaN and the infinities. Anything else that does not read, and a
// number that overflows or underflows a double, gives 0.
double readCoefficient(const QString &text);

// The one text of a number used on screen and in both reports: general
// format, 6 significant digits, C locale conventions whatever the default
// locale; -0 gives "0", NaN "nan", the infinities "inf" and "-inf".
QString formatNumber(double value);

// `format` with %1, %2, ... replaced in turn by the texts of `values`, as
// successive QString::arg calls would replace them.
QString fillNumbers(const QString &format, std::initializer_list<double> values);

} // namespace zeqa

#endif
