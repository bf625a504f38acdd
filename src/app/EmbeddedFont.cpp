// Placeholder until the Open Sans Bold texts are generated at build time.
#include "Module1.h"

namespace Module1 {
const QString& OpenSans_Bold_1() { static const QString s; return s; }
const QString& OpenSans_Bold_2() { static const QString s; return s; }
const QString& OpenSans_Bold_3() { static const QString s; return s; }
} // namespace Module1
