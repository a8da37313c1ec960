#pragma once
// Readable names for the instances of parameterised tests. Without them the test lists
// show the parameters' raw bytes, pointers among them. Each table's case type also gets
// a PrintTo beside it, for the listings and failure messages.
#include <gtest/gtest.h>

#include <string>

namespace zar::test {

// Names each instance after its case's `name`, so that the test list reads as the table
// of cases does.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace zar::test
