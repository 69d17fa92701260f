#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "host/core/bytes.h"
#include "host/core/services.h"
#include "host/files/files.h"

namespace Moonpebble
{

/// Writes the user's records, each flushed to the disk before it replaces the old file, on a thread of its own: a
/// flush may wait a tenth of a second and more for whatever else the disk has to write, and the main thread does not
/// wait for it. The writes of one file keep their order; one that has not begun gives way to a later one of the same
/// file, which holds all its changes. A failure is logged and leaves the old file whole. Quitting waits until
/// everything given is on the disk.
class RecordWriter : public FrameService
{
public:
    /// Without a thread of its own, every write is done at once, as under the virtual clock.
    explicit RecordWriter(bool isThreaded);
    RecordWriter();
    ~RecordWriter() override;

    void Write(Files::Path file, Bytes content);
    /// What was given for the file and is not yet written: what reading the file must see.
    std::optional<Bytes> Pending(const Files::Path& file) const;
    /// Until everything given is written.
    void Finish();

    void OnQuit() override { Finish(); }

private:
    struct Record
    {
        Files::Path File;
        Bytes Content;
    };

    void Serve(const std::stop_token& stop);
    static void Store(const Record& record);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Record> _waiting;
    /// The one being written, which `Pending` still gives.
    std::optional<Record> _writing;
    std::jthread _thread;
};

}
