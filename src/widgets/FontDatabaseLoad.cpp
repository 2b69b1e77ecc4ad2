/*
 * Runs fontconfig's set-up and Qt's font listing on a worker thread, with stage_ under mutex_ as
 * the handshake between the two threads and changed_ announcing each step.
 */
#include "widgets/FontDatabaseLoad.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

FontDatabaseLoad::FontDatabaseLoad() : thread_([this] { load(); }) {}

FontDatabaseLoad::~FontDatabaseLoad() {
    {
        std::lock_guard lock(mutex_);
        // Only a load still waiting for the application is abandoned; one already past that point
        // finishes before join() returns.
        if (stage_ == Stage::Starting) stage_ = Stage::Abandoned;
    }
    changed_.notify_all();
    thread_.join();
}

void FontDatabaseLoad::applicationReady() {
    {
        std::lock_guard lock(mutex_);
        if (stage_ == Stage::Starting) stage_ = Stage::ApplicationReady;
    }
    changed_.notify_all();
}

void FontDatabaseLoad::waitUntilLoaded() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stage_ == Stage::Loaded || stage_ == Stage::Abandoned; });
}

void FontDatabaseLoad::load() {
    // Most of the font list's time is fontconfig parsing its configuration files; Qt finds it read.
    FcInit();
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stage_ != Stage::Starting; });
        if (stage_ == Stage::Abandoned) return;
    }
    // Runs without the lock, so applicationReady() and the destructor are not held up by the slow
    // listing.
    QFontDatabase::families();
    {
        std::lock_guard lock(mutex_);
        stage_ = Stage::Loaded;
    }
    changed_.notify_all();
}
