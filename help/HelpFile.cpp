/*
 * Reads the help HTML and picks it apart with fixed tag patterns. A topic's inner HTML is found by
 * the exact text of its opening div. Identifiers, sections and topics are found by regular
 * expressions, turned into plain text, and grouped under the last preceding section.
 * contentsEntries then reduces a section's topics to one entry per case-folded heading.
 */
#include "help/HelpFile.h"

#include "common/FileBytes.h"
#include "common/RuntimeError.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace kestrav::help {

namespace {

// The same opening text must appear verbatim in the file. For id 7 it is <div class="topic"
// id="topic-7">.
QString topicOpening(int id) {
    return QStringLiteral("<div class=\"topic\" id=\"%1\">").arg(helpTopicAnchor(id));
}

} // namespace

QString helpTopicAnchor(int id) {
    return QStringLiteral("topic-%1").arg(id);
}

// Any read failure gives an empty string, which callers treat as an unreadable file.
QString readHelpFile(const QString& path) {
    try {
        const std::string bytes = readFileBytes(QFile::encodeName(path).toStdString());
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } catch (const RuntimeError&) {
        return {};
    }
}

QString helpTopicHtml(const QString& html, int id) {
    const QString opening = topicOpening(id);
    const qsizetype start = html.indexOf(opening);
    if (start < 0) return {};
    const qsizetype body = start + opening.size();
    // Topics hold no nested <div>.
    const qsizetype end = html.indexOf(QStringLiteral("</div>"), body);
    if (end < 0) return {};
    return html.mid(body, end - body).trimmed();
}

std::vector<int> helpTopicIdentifiers(const QString& html) {
    // Only identifiers written as decimal digits are matched.
    static const QRegularExpression opening(QStringLiteral("<div class=\"topic\" id=\"topic-(\\d+)\">"));
    std::vector<int> ids;
    for (const QRegularExpressionMatch& match : opening.globalMatch(html))
        ids.push_back(match.captured(1).toInt());
    return ids;
}

std::vector<HelpSection> helpSections(const QString& html) {
    // Each match is either a section heading (groups 1 and 2) or a topic (groups 3 and 4). The
    // lazy .*? stops at the first closing tag, and DotMatchesEverything lets bodies span lines.
    static const QRegularExpression part(
        QStringLiteral(
            "<h2><a name=\"([^\"]+)\"></a>(.*?)</h2>|<div class=\"topic\" id=\"topic-(\\d+)\">(.*?)</div>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(QStringLiteral("<h3>(.*?)</h3>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    std::vector<HelpSection> sections;
    for (const QRegularExpressionMatch& match : part.globalMatch(html)) {
        // An empty group 1 means the topic branch matched.
        if (!match.captured(1).isEmpty()) {
            sections.push_back(
                {match.captured(1), QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText(), {}});
            continue;
        }
        if (sections.empty()) continue; // a topic before any section is not listed
        QString body = match.captured(4);
        const QRegularExpressionMatch title = heading.match(body);
        // The heading is removed from the body, so the plain text does not repeat the title. A
        // topic with no <h3> gets an empty title.
        body.remove(heading);
        sections.back().topics.push_back({match.captured(3).toInt(),
                                          QTextDocumentFragment::fromHtml(title.captured(1)).toPlainText(),
                                          QTextDocumentFragment::fromHtml(body).toPlainText().trimmed()});
    }
    return sections;
}

std::vector<HelpTopic> contentsEntries(const HelpSection& section) {
    std::vector<HelpTopic> entries;
    QSet<QString> seen;
    for (const HelpTopic& topic : section.topics) {
        // Titles are compared case-folded, so "Intake" and "intake" count as one heading and the
        // first one seen is kept.
        const QString key = topic.title.toCaseFolded();
        if (seen.contains(key)) continue;
        seen.insert(key);
        entries.push_back(topic);
    }
    return entries;
}

} // namespace kestrav::help
