#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the system's font list on a thread of its own while the program starts, so that the first window's
// first text does not wait for it on the main thread. Reading fontconfig's configuration needs no
// application object, so it starts at once, before the application object is made; filling Qt's font
// database, which is shared by all threads and safe to fill from any, follows once the application exists.
class FontDatabaseLoad {
  public:
    FontDatabaseLoad();
    // Joins the thread; a load that never got its application object only reads the configuration.
    ~FontDatabaseLoad();
    FontDatabaseLoad(const FontDatabaseLoad&) = delete;
    FontDatabaseLoad& operator=(const FontDatabaseLoad&) = delete;

    // The application object exists: the thread goes on to fill Qt's font database.
    void applicationReady();
    // Waits until the font database is filled. Call it before the first text is laid out: two threads that
    // both find fontconfig unread would each read its whole configuration.
    void waitUntilLoaded();

  private:
    void load();

    enum class Stage { Starting, ApplicationReady, Abandoned, Loaded };
    std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::Starting;
    std::jthread thread_; // last: it starts only when the members it uses exist
};
