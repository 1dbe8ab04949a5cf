#ifndef ZEQA_TRANSLATIONLIST_H
#define ZEQA_TRANSLATIONLIST_H

#include <QString>

class QIODevice;

namespace zeqa
{

// The longest line the translation list may hold; a longer line is read as
// several lines of at most this length.
constexpr int translationListLineLimit = 75;

// Reads the translation list from `list` (opened here, read-only in text
// mode) and returns the resource path of the translation with the given
// language index: ":/" followed by the list line for that index. Returns a
// null text when the list cannot be opened, its header is wrong or the index
// is negative. An index past the end gives ":/".
QString translationPath(QIODevice &list, int index);

} // namespace zeqa

#endif
