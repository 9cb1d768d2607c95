/*
 * Checks the help reader against both the shipped help file and small hand-written pages. The
 * first two tests load the file named by KESTRAV_HELP_FILE with readHelpFile. They require a
 * heading and a paragraph in the topic of every identifier the windows use, no topic twice, and a
 * contents list that reaches every heading of each section once. The last two feed inline HTML to
 * helpSections, contentsEntries, helpTopicHtml and helpTopicIdentifiers, so their parsing rules
 * are pinned down without the real file.
 */
#include "help/HelpFile.h"
#include "help/HelpIdentifiers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace kestrav::help {
namespace {

// Every help identifier the windows' designs give their controls, plus the main, ration and reports
// windows' own.
std::vector<int> identifiersOfTheWindows() {
    std::vector<int> ids;
    // Adds every identifier from first to last inclusive, so range(10007, 10013) adds seven;
    // numbers between one call's last and the next call's first are not listed.
    const auto range = [&](int first, int last) {
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    };
    // Inputs window.
    range(10007, 10013);
    range(10015, 10037);
    ids.insert(ids.end(), {10039, 10041, 10043, 10044, 10046, 10048, 10052, 10055, 10057, 10059, 10062, 10063,
                           10064, 10066, 10067, 10069, 10071, 10073, 10074, 10075, 10077, 10079, 10081});
    range(10083, 10088);
    ids.insert(ids.end(), {10090});
    range(10092, 10103);
    ids.insert(ids.end(), {10107});
    range(10109, 10114);
    ids.insert(ids.end(), {10887, 10888, 10889, 10947});
    range(10990, 10999);
    range(11000, 11010);
    range(11012, 11017);
    // Feeds window and the feed selection dialog.
    range(10116, 10127);
    range(10156, 10164);
    ids.insert(ids.end(), {10166, 10167});
    // Main, ration and reports windows.
    using namespace id;
    ids.insert(ids.end(),
               {MAIN_WINDOW, MAIN_TOOLBAR, FILE_COMMANDS, AUTO_SAVE, HELP_COMMANDS, RATION_GRID,
                RATION_TOTAL_INTAKE, RATION_ESTIMATE_INTAKE, RATION_RESET_INTAKE, RATION_BASIS_LABEL,
                RATION_PREDICTED_INTAKE, RATION_SUMMARY_RESULTS, REPORT_COMPONENTS_LABEL,
                REPORT_COMPONENTS_LIST, REPORT_VIEW, REPORT_PRINT, REPORT_PRINTER_SETUP});
    return ids;
}

TEST(HelpFile, HasOneTopicForEveryIdentifierAndTheContentsLeadToEachHeading) {
    const QString html = readHelpFile(QStringLiteral(KESTRAV_HELP_FILE));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"contents\">")));

    const std::vector<int> inFile = helpTopicIdentifiers(html);
    // Comparing the size of a set of the identifiers with the size of the list finds a duplicate:
    // with 5, 7, 5 the set holds two and the list three.
    EXPECT_EQ(std::set<int>(inFile.begin(), inFile.end()).size(), inFile.size()) << "a topic appears twice";
    // SCOPED_TRACE adds the identifier to any failure inside the loop, since the three checks
    // would otherwise not say which one failed.
    for (const int id : identifiersOfTheWindows()) {
        SCOPED_TRACE(id);
        const QString topic = helpTopicHtml(html, id);
        EXPECT_TRUE(topic.contains(QStringLiteral("<h3>"))) << topic.toStdString();
        EXPECT_TRUE(topic.contains(QStringLiteral("<p>")));
        // The topic must also be found by helpTopicIdentifiers, not only by helpTopicHtml, so both
        // readers have to agree on it.
        EXPECT_NE(std::find(inFile.begin(), inFile.end(), id), inFile.end());
    }
    // The contents link to one topic of each heading of a section: the label's and the box's topic
    // of one field share their heading and are one entry.
    for (const HelpSection& section : helpSections(html)) {
        SCOPED_TRACE(section.title.toStdString());
        // Titles are compared case-folded, so Age and age count as one heading, as contentsEntries
        // merges them.
        std::set<QString> linked;
        for (const HelpTopic& topic : contentsEntries(section)) {
            // Each entry must appear in the page as a link to its topic's anchor.
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"#topic-%1\"").arg(topic.id))) << topic.id;
            linked.insert(topic.title.toCaseFolded());
        }
        // Every topic of the section, including those the contents leave out, must share its
        // folded title with a listed one.
        for (const HelpTopic& topic : section.topics)
            EXPECT_TRUE(linked.count(topic.title.toCaseFolded())) << topic.id;
    }
}

TEST(HelpFile, TheContentsListNoHeadingTwiceInASection) {
    const QString html = readHelpFile(QStringLiteral(KESTRAV_HELP_FILE));
    // The contents are cut from the first contents div up to the first closing div after it, so a
    // div nested inside would end the cut early.
    const qsizetype start = html.indexOf(QStringLiteral("<div id=\"contents\">"));
    const QString contents = html.mid(start, html.indexOf(QStringLiteral("</div>"), start) - start);
    // Group 1 is the link target and group 2 the entry's visible text; an entry whose text holds
    // markup is not matched.
    static const QRegularExpression entry(QStringLiteral("<li><a href=\"#([^\"]+)\">([^<]*)</a>"));
    std::set<QString> inSection;
    for (const QRegularExpressionMatch& match : entry.globalMatch(contents)) {
        if (!match.captured(1).startsWith(QStringLiteral("topic-"))) {
            inSection.clear(); // a section's own entry starts its list
            continue;
        }
        // insert returns false in .second when the folded heading is already in this section's
        // set, which fails the check and prints the repeated heading.
        EXPECT_TRUE(inSection.insert(match.captured(2).toCaseFolded()).second)
            << match.captured(2).toStdString();
    }
    // The contents check means little if the file parses to few sections, so more than five are
    // required.
    EXPECT_GT(helpSections(html).size(), 5u);
}

TEST(HelpFile, ReadsSectionsWithTheirTopicsAndListsEachHeadingOnceInTheContents) {
    // Section one has Age, Weight and a lower-case age; section two repeats Age, so merging is
    // tested both within a section and across sections.
    const QString html = QStringLiteral(
        "<h1><a name=\"contents\"></a>Help</h1>"
        "<h2><a name=\"one\"></a>First &amp; foremost</h2><p>Intro.</p>"
        "<div class=\"topic\" id=\"topic-1\"><a name=\"topic-1\"></a><h3>Age</h3><p>The age in "
        "months.</p></div>"
        "<div class=\"topic\" id=\"topic-2\"><a name=\"topic-2\"></a><h3>Weight</h3><p>Live weight.</p></div>"
        "<div class=\"topic\" id=\"topic-3\"><a name=\"topic-3\"></a><h3>age</h3><p>Months.</p></div>"
        "<h2><a name=\"two\"></a>Second</h2>"
        "<div class=\"topic\" id=\"topic-4\"><a name=\"topic-4\"></a><h3>Age</h3><p>Again.</p></div>");
    const std::vector<HelpSection> sections = helpSections(html);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].anchor, "one");
    // The entity &amp; in the heading is decoded to a plain ampersand.
    EXPECT_EQ(sections[0].title, "First & foremost");
    ASSERT_EQ(sections[0].topics.size(), 3u);
    EXPECT_EQ(sections[0].topics[1].id, 2);
    EXPECT_EQ(sections[0].topics[1].title, "Weight");
    // The text is the paragraph's content without its tags.
    EXPECT_EQ(sections[0].topics[1].text, "Live weight.");
    std::vector<int> listed;
    for (const HelpTopic& topic : contentsEntries(sections[0]))
        listed.push_back(topic.id);
    // Topic 3, age, folds to the same heading as topic 1 and is dropped, so the first topic of a
    // heading is the one listed.
    EXPECT_EQ(listed, (std::vector<int>{1, 2}));
    ASSERT_EQ(contentsEntries(sections[1]).size(), 1u); // other sections list their own
    EXPECT_EQ(contentsEntries(sections[1])[0].id, 4);
}

TEST(HelpFile, FindsExactlyTheTopicAskedFor) {
    const QString html = QStringLiteral("<div class=\"topic\" id=\"topic-100\"><h3>A</h3></div>"
                                        "<div class=\"topic\" id=\"topic-1001\"><h3>B</h3></div>");
    // Asking for 100 must not reach topic-1001 nor the reverse, so the identifier is matched in
    // full; the result is the div's content without the div tags.
    EXPECT_EQ(helpTopicHtml(html, 100), "<h3>A</h3>");
    EXPECT_EQ(helpTopicHtml(html, 1001), "<h3>B</h3>");
    // An identifier with no topic gives an empty string, not a near match.
    EXPECT_EQ(helpTopicHtml(html, 10), "");
    // Identifiers come back in page order.
    EXPECT_EQ(helpTopicIdentifiers(html), (std::vector<int>{100, 1001}));
    // A path that cannot be opened reads as an empty string.
    EXPECT_TRUE(readHelpFile(QStringLiteral("/nonexistent/help.html")).isEmpty());
}

} // namespace
} // namespace kestrav::help
