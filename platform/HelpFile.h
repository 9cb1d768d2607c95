#pragma once

#include <QString>

#include <vector>

// The help file: one HTML document with a contents section (anchor "contents") and one topic per
// help identifier, each a <div class="topic" id="topic-N"> with a heading and its text.
namespace kestrav::platform {

inline constexpr const char* HELP_CONTENTS_ANCHOR = "contents";

// The anchor of the topic of help identifier `id`: "topic-N".
QString helpTopicAnchor(int id);

// The whole file as text; empty when it cannot be read (see readFileBytes: a missing file, one that
// is not a regular file or one that is too large).
QString readHelpFile(const QString& path);

// The inner HTML of the topic of `id` in `html`; empty when the file has no such topic.
QString helpTopicHtml(const QString& html, int id);

// Every help identifier that has a topic in `html`, in file order.
std::vector<int> helpTopicIdentifiers(const QString& html);

} // namespace kestrav::platform
