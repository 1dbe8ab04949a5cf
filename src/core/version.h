#ifndef ZEQA_VERSION_H
#define ZEQA_VERSION_H

namespace zeqa
{

// The program's version as both reports write it.
inline constexpr char versionText[] = "4.1.1";

} // namespace zeqa

#endif
