#pragma once

#include "reports/ReportFrame.h"
#include "reports/ReportSections.h"
#include "state/Vocabulary.h"

#include "support/StateBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kestrav::testing {

// A section written alone into a fresh report document, read back from the recorded pages. States
// are built with fixture results, not a model run, so every printed digit is known.
class SectionTest : public ::testing::Test {
  protected:
    SimulationState m_state = withFeeds(makeLactatingCow(), {hay(10)});
    reportengine::ReportDocument m_doc;
    reports::ReportFrame m_frame{m_doc, m_state};

    static FeedRecord hay(float amount) {
        FeedRecord feed = makeFeed("Alfalfa Hay", std::string(FeedCategories::GrassLegumeForage), amount);
        feed.DM = 90;
        return feed;
    }

    void write(reports::SectionWriterFunction writer) {
        m_frame.SetUpPrinter();
        writer(m_frame);
        m_doc.EndDoc();
    }

    // Every body text and table cell, in the order written.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const reportengine::ReportPage& page : m_doc.pages())
            for (const reportengine::ReportTextItem& item : page.texts)
                if (item.role == reportengine::ReportItemRole::Body ||
                    item.role == reportengine::ReportItemRole::TableCell)
                    found.push_back(item.text);
        return found;
    }

    bool has(const std::string& text) const {
        const std::vector<std::string> all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // The texts on the line of every item that reads `text`, left to right: the table rows that hold it.
    std::vector<std::vector<std::string>> rowsOf(const std::string& text) const {
        std::vector<std::vector<std::string>> rows;
        for (const reportengine::ReportPage& page : m_doc.pages())
            for (const reportengine::ReportTextItem& item : page.texts) {
                if (item.text != text) continue;
                std::vector<const reportengine::ReportTextItem*> row;
                for (const reportengine::ReportTextItem& other : page.texts)
                    if (std::abs(other.baseline - item.baseline) < 1) row.push_back(&other);
                std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
                std::vector<std::string> out;
                for (const reportengine::ReportTextItem* cell : row)
                    out.push_back(cell->text);
                rows.push_back(out);
            }
        return rows;
    }

    // The row of the first item that reads `text`.
    std::vector<std::string> rowOf(const std::string& text) const {
        const auto rows = rowsOf(text);
        return rows.empty() ? std::vector<std::string>{} : rows.front();
    }

    // The orientation of every page, "P" or "L", in page order.
    std::string orientations() const {
        std::string out;
        for (const reportengine::ReportPage& page : m_doc.pages())
            out += page.orientation == reportengine::ORIENTATION_LANDSCAPE ? 'L' : 'P';
        return out;
    }

    void expectHas(const std::string& text) const {
        EXPECT_TRUE(has(text)) << "missing \"" << text << "\" in:\n" << dump();
    }
    void expectLacks(const std::string& text) const {
        EXPECT_FALSE(has(text)) << "unexpected \"" << text << "\"";
    }

    std::string dump() const {
        std::string out;
        for (const std::string& text : texts())
            out += "  [" + text + "]\n";
        return out;
    }
};

} // namespace kestrav::testing
