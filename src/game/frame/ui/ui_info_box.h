// A feed of short lines, such as who killed whom. Lines fill its rows from the top, move up, and leave at the top.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zy {

class UIInfoBox : public Component {
public:
    // A hidden sample row with the children "First", "Icon" and "Second".
    Ref<Object> RowTemplate;
    int Rows = 4;
    float RowHeight = 28;
    float StaySeconds = 3;
    // Which part of a line stands at the box's origin: 0 its left end, 0.5 its middle, 1 its right end.
    float Alignment = 0.5f;

    void Describe(Fields& f) override;
    void Update() override;

    void AddInfo(const std::string& first, const std::string& second, const std::string& iconName = {});

private:
    struct Info {
        std::string first;
        std::string second;
        std::string iconName;
    };

    struct Row {
        Ref<Object> object;
        float age = 0;
    };

    void Show(const Info& info);

    std::deque<Info> mPending;
    std::vector<Row> mRows;
};

}  // namespace zy
