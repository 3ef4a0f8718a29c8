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
class TMethodLookup;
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

    // Reads the form's properties and creates its controls, of the classes registered, binding their
    // events to the form's handlers; then tells the form it is loaded.
    void ReadForm(TForm& Form, const TPublished& Published) const;

private:
    struct TNode;
    static void ReadProperties(TComponent& Component, const TNode& Node, const TMethodLookup& Methods);

    std::unique_ptr<TNode> m_root;
};

}
