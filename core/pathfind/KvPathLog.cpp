/*
 * Sends the path finder's messages to one replaceable sink, shared by the whole program.
 */
#include "core/pathfind/KvPathLog.h"

#include "engine/base/Log.h"

namespace {

void DefaultSink(KvPathLog::Level level, std::string_view message) {
    if (level == KvPathLog::Level::Error) {
        engine::LogError(message);
    } else {
        engine::Log(message);
    }
}

KvPathLog::Sink& CurrentSink() {
    // Created on first use, so logging works even while other static objects are still being
    // initialised.
    static KvPathLog::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void KvPathLog::SetSink(Sink sink) {
    // The sink is never left empty, so Info and Error can call it without a test.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
}
void KvPathLog::Info(std::string_view message) {
    CurrentSink()(Level::Info, message);
}
void KvPathLog::Error(std::string_view message) {
    CurrentSink()(Level::Error, message);
}
