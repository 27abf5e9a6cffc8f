// The user's folders as the system names them.
#include <QDir>

#include "platform/platform.h"

namespace platform {

std::string HomeFolder() { return QDir::homePath().toStdString(); }

}  // namespace platform
