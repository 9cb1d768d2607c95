/*
 * Reads the help HTML file and finds each topic by the exact opening tag built from
 * helpTopicAnchor. The regular expression below must keep the same tag format, or listing and
 * lookup disagree.
 */
#include "platform/HelpFile.h"

#include "common/FileBytes.h"
#include "common/RuntimeError.h"

#include <QFile>
#include <QRegularExpression>

namespace kestrav::platform {

namespace {

QString topicOpening(int id) {
    return QStringLiteral("<div class=\"topic\" id=\"%1\">").arg(helpTopicAnchor(id));
}

} // namespace

QString helpTopicAnchor(int id) {
    return QStringLiteral("topic-%1").arg(id);
}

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
    // Matches on the exact tag text, so different attributes, spacing or quotes mean no topic is
    // found.
    const qsizetype start = html.indexOf(opening);
    if (start < 0) return {};
    const qsizetype body = start + opening.size();
    // Topics hold no nested <div>.
    const qsizetype end = html.indexOf(QStringLiteral("</div>"), body);
    if (end < 0) return {};
    // Example: for id 7 this is the text between the tag with id "topic-7" and the first following
    // </div>, with surrounding whitespace removed.
    return html.mid(body, end - body).trimmed();
}

std::vector<int> helpTopicIdentifiers(const QString& html) {
    static const QRegularExpression opening(QStringLiteral("<div class=\"topic\" id=\"topic-(\\d+)\">"));
    std::vector<int> ids;
    for (const QRegularExpressionMatch& match : opening.globalMatch(html))
        ids.push_back(match.captured(1).toInt());
    return ids;
}

} // namespace kestrav::platform
