// One suite over every registered remittance layout.
#include <gtest/gtest.h>

#include "remittance/RecordLayout.h"

namespace darvo::fin {
namespace {

// Every record of every registered layout covers its width exactly once, and so does each variant of its blocks.
TEST(RecordCoverage, EveryRegisteredLayoutCoversItsRecordsExactlyOnce) {
    ASSERT_FALSE(remittanceLayouts().empty());
    for (const LayoutRecords& layout : remittanceLayouts()) {
        const auto records = layout.records();
        EXPECT_FALSE(records.empty()) << layout.name;
        for (const RecordShape& record : records) {
            EXPECT_EQ(record.from, 1) << layout.name << " " << record.name;
            for (const std::string& fault : checkCoverage(record)) ADD_FAILURE() << layout.name << ": " << fault;
        }
    }
}

// Explaining a line of a record's width gives back every position once, in order, whatever the line holds.
TEST(RecordCoverage, ExplainReadsBackEveryPosition) {
    for (const LayoutRecords& layout : remittanceLayouts()) {
        for (const RecordShape& record : layout.records()) {
            std::string line;
            for (int i = 0; i < record.width(); ++i) line += static_cast<char>('0' + i % 10);
            std::string back;
            for (const ExplainedField& f : explain(line, record)) back += f.text;
            EXPECT_EQ(back, line) << layout.name << " " << record.name;
            EXPECT_EQ(layout.recordOfLine(layout.records(), line.replace(0, 1, "?")), nullptr) << layout.name;
        }
    }
}

}  // namespace
}  // namespace darvo::fin
