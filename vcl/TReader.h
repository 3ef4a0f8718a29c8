// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TObject.h"
#include "vcl/TPropertyValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl {

class TComponent;
class TForm;
class TPublished;

// Reads a stored form description:
//
//   object Form1: TForm1
//     Caption = 'Title'
//     Font.Height = -11
//     object Image1: TImage
//       Width = 653
//     end
//   end
//
// Properties apply in the order written, children are created in the order written, and every
// failure throws EReadError naming the line.
class TReader {
public:
    explicit TReader(std::string_view Text);
    ~TReader();

    void ReadForm(TForm& Form, const TPublished& Published);

    // The form's handler of that name; throws EReadError if it has none.
    [[nodiscard]] TNotifyEvent Method(std::string_view Name) const;

private:
    struct TNode;
    void ReadProperties(TComponent& Component, const TNode& Node) const;

    std::unique_ptr<TNode> m_root;
    TForm* m_form = nullptr;
    const TPublished* m_published = nullptr;
};

}
