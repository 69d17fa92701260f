/*
 * Queues records under one mutex for a single thread that stores them one at a time. A record
 * moves from _waiting to _writing and is cleared once stored, so Pending sees it all the way and
 * Finish can wait until both are empty. Without a thread, Write stores on the caller's thread and
 * the queue stays empty.
 */
#include "host/files/record_writer.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/time.h"

namespace Moonpebble
{

RecordWriter::RecordWriter(bool isThreaded)
{
    if (isThreaded)
        _thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

RecordWriter::RecordWriter() : RecordWriter(!Time::IsVirtual()) {}

RecordWriter::~RecordWriter()
{
    // Must come before the stop, which makes Serve leave its loop once the queue is empty. _thread
    // is declared last, so it is joined before the members it uses are destroyed.
    Finish();
    _thread.request_stop();
}

void RecordWriter::Write(Files::Path file, Bytes content)
{
    Record record{std::move(file), std::move(content)};
    if (!_thread.joinable())
        return Store(record);

    const std::scoped_lock lock(_mutex);
    if (const auto waiting = std::ranges::find(_waiting, record.File, &Record::File); waiting != _waiting.end())
        waiting->Content = std::move(record.Content);
    else
        _waiting.push_back(std::move(record));
    // Serve and Finish wait on the same condition, so waking only one could wake the wrong one.
    _changed.notify_all();
}

std::optional<Bytes> RecordWriter::Pending(const Files::Path& file) const
{
    const std::scoped_lock lock(_mutex);
    // The queue is searched first, since its content is newer than what is being written.
    if (const auto waiting = std::ranges::find(_waiting, file, &Record::File); waiting != _waiting.end())
        return waiting->Content;
    if (_writing && _writing->File == file)
        return _writing->Content;
    return std::nullopt;
}

void RecordWriter::Finish()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void RecordWriter::Serve(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }))
    {
        _writing = std::move(_waiting.front());
        _waiting.pop_front();
        // Write and Pending need not wait during the slow flush. Only this thread changes
        // _writing, so it may read it without the lock.
        lock.unlock();
        Store(*_writing);
        lock.lock();
        _writing.reset();
        _changed.notify_all();
    }
}

void RecordWriter::Store(const Record& record)
{
    if (const auto written = Files::Write(record.File, record.Content, Files::Durability::Flushed); !written)
        Log::Error(written.Error());
}

}
