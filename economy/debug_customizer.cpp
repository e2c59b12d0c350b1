/*
 * Builds styled log lines and hands them to the engine log. The three public log calls differ in
 * level and in how they treat the time tag; all pass through Write, which adds the tags first and
 * then lets StyleMessage wrap the whole text, so the tags share the message's style.
 */
#include "economy/debug_customizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tandrel::economy {

namespace {

// Values outside 0 to 1 are clamped so that each channel fits two hex digits; 0.5 gives 127.5,
// rounded to 128.
int Channel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::string Hex(const engine::Color& c) {
    // Eight hex digits, red, green, blue then alpha, and the closing zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", Channel(c.r), Channel(c.g), Channel(c.b),
                  Channel(c.a));
    return text;
}

// Lines may be logged without an object; the tag then reads "null".
std::string ObjectName(const engine::Component* obj) {
    return obj ? obj->gameObject().name() : "null";
}

std::string Seconds() {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", engine::Time::CurrentTime());
    return text;
}

// The message with its tags, as every kind of line builds it.
std::string Tagged(const engine::Component* obj, std::string message, bool withName, bool withTime) {
    if (withName) message += " |> " + ObjectName(obj);
    if (withTime) message += " - " + Seconds();
    return message;
}

LogEntry Entry(const std::string& message, const LogStyle& s) {
    return {message, s.color, s.bold, s.italic, s.size, s.underline};
}

void Write(engine::LogLevel level, const engine::Component* obj, std::string message, const LogStyle& style,
           bool willLogToConsole, bool willPrintTime) {
    // The console flag also decides the name tag, so the object is asked for its name only when
    // the line will be printed.
    message = Tagged(obj, std::move(message), willLogToConsole, willPrintTime);
    LogEntry entry = Entry(message, style);
    (void)entry;  // built for an inspector; none keeps it
    if (willLogToConsole) engine::Log::Write(level, DebugCustomizer::StyleMessage(message, style));
}

}  // namespace

std::string DebugCustomizer::StyleMessage(const std::string& message, const LogStyle& style) {
    // Each step wraps the result of the one before: colour is innermost and underline outermost,
    // which keeps the markup properly nested. A size of 0 or less adds no size markup.
    std::string text = "<color=#" + Hex(style.color) + ">" + message + "</color>";
    if (style.bold) text = "<b>" + text + "</b>";
    if (style.italic) text = "<i>" + text + "</i>";
    if (style.size > 0) text = "<size=" + std::to_string(style.size) + ">" + text + "</size>";
    if (style.underline) text = "<u>" + text + "</u>";
    return text;
}

void DebugCustomizer::Log(const engine::Component* obj, std::string message, const LogStyle& style,
                          bool willLogToConsole, bool willPrintTime) {
    Write(engine::LogLevel::Info, obj, std::move(message), style, willLogToConsole, willPrintTime);
}

void DebugCustomizer::LogWarning(const engine::Component* obj, std::string message, const LogStyle& style,
                                 bool willLogToConsole) {
    // The last argument is fixed, so warnings, like errors, carry the time without the caller
    // asking.
    Write(engine::LogLevel::Warning, obj, std::move(message), style, willLogToConsole, true);
}

void DebugCustomizer::LogError(const engine::Component* obj, std::string message, const LogStyle& style,
                               bool willLogToConsole) {
    Write(engine::LogLevel::Error, obj, std::move(message), style, willLogToConsole, true);
}

void DebugCustomizer::LogToInspector(const engine::Component*, const LogEntry&) {}

}  // namespace tandrel::economy
