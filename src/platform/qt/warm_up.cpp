#include "platform/qt/warm_up.h"

#include <dlfcn.h>

#include <QFontDatabase>
#include <QStringList>

#include "platform/qt/icons.h"

namespace platform::qt {
namespace {

// fontconfig comes with Qt's GUI library and keeps its configuration for the whole process,
// so that Qt finds it read. A Qt without fontconfig has no FcInit to find.
void ReadFontConfiguration() {
    using Init = int (*)();
    if (void* init = ::dlsym(RTLD_DEFAULT, "FcInit")) reinterpret_cast<Init>(init)();
}

}  // namespace

WarmUp::WarmUp() {
    thread_ = std::thread([ready = ready_.get_future()]() mutable {
        ReadFontConfiguration();
        if (!ready.get()) return;
        // Both behind locks of their own: the main thread waits there if it comes first.
        (void)QFontDatabase::families();
        ReadToolbarPicturesAhead();
    });
}

WarmUp::~WarmUp() { Finish(); }

void WarmUp::ApplicationReady() { Tell(true); }

void WarmUp::Finish() {
    Tell(false);
    if (thread_.joinable()) thread_.join();
}

void WarmUp::Tell(bool applicationReady) {
    if (told_) return;
    told_ = true;
    ready_.set_value(applicationReady);
}

}  // namespace platform::qt
