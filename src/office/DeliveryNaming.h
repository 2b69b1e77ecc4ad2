#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The file name stem of a report: its title (characters a file name cannot hold replaced by "_") and the
// time, e.g. "甲公司分析报告_20140105_093012". A title too long for a file name (a file name holds at most
// 255 bytes) is shortened in its middle at whole characters, marked "…", so that the stem with the saver's
// counters and a four-letter suffix still fits; its end, which names the report and topic, is kept.
QString reportFileStem(const QString& title, const QDateTime& time);

// The steps of a save after its temporary file is made, in order.
enum class SaveStep {
    Written,      // the writer has finished the temporary file
    Synced,       // its bytes are on the disk
    Renamed,      // it has its final name
    FolderSynced, // the name is on the disk too
};

// Saves a file as folder/stem.suffix, or stem(2).suffix, stem(3).suffix ... when taken, never replacing a
// file: write(path) writes a temporary file, which reaches the disk before it is renamed, and a rename never
// overwrites; so a save ended at any moment (a crash, a kill, a power cut) leaves either a finished file
// under its final name or a temporary that removeInterruptedSaves knows. Gives the path saved, or an empty
// text (and error, the system's reason) when writing, syncing or renaming fails. reached, when given, is
// told each step as it is done (tests end a save there).
QString saveWithoutOverwriting(const QString& folder, const QString& stem, const QString& suffix,
                               const std::function<bool(const QString& path, QString* error)>& write,
                               QString* error = nullptr, const std::function<void(SaveStep)>& reached = {});

// Removes from folder the temporary files that saveWithoutOverwriting leaves when the program ends while it
// writes or renames (a crash, a kill, a power cut), and those an earlier version of the program left beside
// them (its zip writer made a temporary of its own, named after ours with six more characters). Only
// regular files of the current user whose names the saver makes are touched. Call it only while no other
// instance of the program can be saving there. Gives the number removed.
int removeInterruptedSaves(const QString& folder);
