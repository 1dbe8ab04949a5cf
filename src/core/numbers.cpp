#include "numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace zeqa
{

namespace
{

bool parseIn(QLocale locale, const QString &text, double *value)
{
    // Qt takes U+2212 as a minus sign in every locale; it counts only where
    // it is the locale's own minus sign.
    const QChar mathMinus(0x2212);
    if (locale.negativeSign() != mathMinus && text.contains(mathMinus))
        return false;

    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    *value = locale.toDouble(text, &ok);
    // An overflow comes back as an infinity with ok false; the infinities and
    // NaN that Qt reads itself are taken apart by readCoefficient already, so
    // any other non-finite result is refused too.
    return ok && std::isfinite(*value);
}

} // namespace

double readCoefficient(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (word == QLatin1String("inf") || word == QLatin1String("+inf"))
        return std::numeric_limits<double>::infinity();
    if (word == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();

    const QLocale locale;
    double value = 0;
    if (parseIn(locale, text, &value))
        return value;
    if (locale.language() != QLocale::C && parseIn(QLocale::c(), text, &value))
        return value;
    return 0;
}

// A value exactly halfway between two 6-digit texts (1234565, 1.015625) is
// rounded away from zero, as QString::number does it: 1.23457e+06, 1.01563.
QString formatNumber(double value)
{
    // Both reports and the screen write these without a sign.
    if (value == 0)
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("nan");
    return QString::number(value, 'g', 6);
}

QString fillNumbers(const QString &format, std::initializer_list<double> values)
{
    QString text = format;
    for (double value : values)
        text = text.arg(formatNumber(value));
    return text;
}

} // namespace zeqa
