#pragma once

#include <QString>

#include <vector>

// The help file: one HTML document with a contents section (anchor "contents") and one topic per
// help identifier, each a <div class="topic" id="topic-N"> with a heading and its text.
namespace kestrav::help {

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

struct HelpTopic {
    int id = 0;
    QString title; // its heading
    QString text;  // its body as plain text
};

// A section of the file (an <h2> with an anchor) with the topics that follow it.
struct HelpSection {
    QString anchor;
    QString title;
    std::vector<HelpTopic> topics;
};

// The sections of `html` in file order, each with its topics in file order.
std::vector<HelpSection> helpSections(const QString& html);

// The section's topics as the contents list them: one entry per heading (compared without regard
// to case), the first topic of that heading, so that the label and the box of one field are one
// entry.
std::vector<HelpTopic> contentsEntries(const HelpSection& section);

} // namespace kestrav::help
