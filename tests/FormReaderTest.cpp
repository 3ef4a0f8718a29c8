// SPDX-License-Identifier: MIT
// The reader of stored form descriptions: the values it reads, signs included, and each malformed
// description failing with EReadError naming its line.

#include "TableRow.h"
#include "Unit1.h"
#include "vcl/Exceptions.h"
#include "vcl/TFont.h"
#include "vcl/TImage.h"
#include "vcl/TReader.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

using table::PrintTo;

struct IntegerCase {
    const char* name;
    const char* description;
    int (*read)(TForm1& form);
    int value;
};

class IntegerValue : public testing::TestWithParam<IntegerCase> { };

// A negative height is a font's character height and a positive one its cell height, so a dropped
// sign gives another size of text.
TEST_P(IntegerValue, IsReadWithItsSign)
{
    TForm1 form(nullptr);
    vcl::TReader(GetParam().description).ReadForm(form, TForm1::Published);
    EXPECT_EQ(GetParam().read(form), GetParam().value);
}

int FontHeight(TForm1& form)
{
    return form.Font()->Height;
}

int Left(TForm1& form)
{
    return form.Left();
}

int MinValue(TForm1& form)
{
    return form.SpinEdit1->MinValue();
}

INSTANTIATE_TEST_SUITE_P(Reader, IntegerValue,
    testing::Values(
        IntegerCase {"NegativeFontHeight", "object Form1: TForm1\n  Font.Height = -11\nend\n", FontHeight, -11},
        IntegerCase {"PositiveFontHeight", "object Form1: TForm1\n  Font.Height = 13\nend\n", FontHeight, 13},
        IntegerCase {"NegativePlace", "object Form1: TForm1\n  Left = -8\nend\n", Left, -8},
        IntegerCase {"Smallest", "object Form1: TForm1\n  Left = -2147483648\nend\n", Left, INT_MIN},
        IntegerCase {"Largest", "object Form1: TForm1\n  Left = 2147483647\nend\n", Left, INT_MAX},
        IntegerCase {"NegativeInAControl",
            "object Form1: TForm1\n  object SpinEdit1: TSpinEdit\n    MinValue = -5\n  end\nend\n", MinValue, -5}),
    table::RowName());

// Every integer property the reader knows, on the form or on a control of each class, read negative:
// a value of the description whose sign is dropped gives another place, limit or step.
struct PropertyCase {
    const char* name;
    // The control's "Name: Class", or none for the form's own property.
    const char* control;
    const char* property;
    int (*read)(TForm1& form);
};

class NegativeProperty : public testing::TestWithParam<PropertyCase> { };

TEST_P(NegativeProperty, IsReadWithItsSign)
{
    const PropertyCase& c = GetParam();
    const std::string property = std::string(c.property) + " = -37\n";
    const std::string description = "object Form1: TForm1\n"
        + (c.control ? "  object " + std::string(c.control) + "\n  " + property + "  end\n" : "  " + property)
        + "end\n";
    TForm1 form(nullptr);
    vcl::TReader(description).ReadForm(form, TForm1::Published);
    EXPECT_EQ(c.read(form), -37) << description;
}

INSTANTIATE_TEST_SUITE_P(Reader, NegativeProperty,
    testing::Values(PropertyCase {"FormLeft", nullptr, "Left", [](TForm1& f) { return f.Left(); }},
        PropertyCase {"FormTop", nullptr, "Top", [](TForm1& f) { return f.Top(); }},
        PropertyCase {"FormWidth", nullptr, "Width", [](TForm1& f) { return f.Width(); }},
        PropertyCase {"FormHeight", nullptr, "Height", [](TForm1& f) { return f.Height(); }},
        PropertyCase {"FontHeight", nullptr, "Font.Height", [](TForm1& f) { return f.Font()->Height; }},
        PropertyCase {"ImageLeft", "Image1: TImage", "Left", [](TForm1& f) { return f.Image1->Left(); }},
        PropertyCase {"ImageTop", "Image1: TImage", "Top", [](TForm1& f) { return f.Image1->Top(); }},
        PropertyCase {"ImageWidth", "Image1: TImage", "Width", [](TForm1& f) { return f.Image1->Width(); }},
        PropertyCase {"ImageHeight", "Image1: TImage", "Height", [](TForm1& f) { return f.Image1->Height(); }},
        PropertyCase {
            "ButtonLeft", "SpeedButton1: TSpeedButton", "Left", [](TForm1& f) { return f.SpeedButton1->Left(); }},
        PropertyCase {
            "ButtonTop", "SpeedButton1: TSpeedButton", "Top", [](TForm1& f) { return f.SpeedButton1->Top(); }},
        PropertyCase {
            "ButtonWidth", "SpeedButton1: TSpeedButton", "Width", [](TForm1& f) { return f.SpeedButton1->Width(); }},
        PropertyCase {
            "ButtonHeight", "SpeedButton1: TSpeedButton", "Height", [](TForm1& f) { return f.SpeedButton1->Height(); }},
        PropertyCase {"SpinLeft", "SpinEdit1: TSpinEdit", "Left", [](TForm1& f) { return f.SpinEdit1->Left(); }},
        PropertyCase {"SpinTop", "SpinEdit1: TSpinEdit", "Top", [](TForm1& f) { return f.SpinEdit1->Top(); }},
        PropertyCase {"SpinWidth", "SpinEdit1: TSpinEdit", "Width", [](TForm1& f) { return f.SpinEdit1->Width(); }},
        PropertyCase {"SpinHeight", "SpinEdit1: TSpinEdit", "Height", [](TForm1& f) { return f.SpinEdit1->Height(); }},
        PropertyCase {"Value", "SpinEdit1: TSpinEdit", "Value", [](TForm1& f) { return f.SpinEdit1->Value(); }},
        PropertyCase {
            "MinValue", "SpinEdit1: TSpinEdit", "MinValue", [](TForm1& f) { return f.SpinEdit1->MinValue(); }},
        PropertyCase {
            "MaxValue", "SpinEdit1: TSpinEdit", "MaxValue", [](TForm1& f) { return f.SpinEdit1->MaxValue(); }},
        PropertyCase {
            "Increment", "SpinEdit1: TSpinEdit", "Increment", [](TForm1& f) { return f.SpinEdit1->Increment(); }},
        PropertyCase {
            "TabOrder", "SpinEdit1: TSpinEdit", "TabOrder", [](TForm1& f) { return f.SpinEdit1->TabOrder(); }}),
    table::RowName());

// One malformed text and the exact error it must raise. The message is compared whole, so a change
// to the reader's wording or to its line counting fails the row.
struct MalformedCase {
    const char* name;
    const char* description;
    const char* message;
};

class MalformedDescription : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedDescription, FailsNamingTheLine)
{
    // Each row reads into a form of its own, so whatever a failed read leaves set cannot reach
    // another row.
    TForm1 form(nullptr);
    try {
        vcl::TReader(GetParam().description).ReadForm(form, TForm1::Published);
        // The only check on the message sits in the handler below, so without this line a
        // description that was read without complaint would pass.
        ADD_FAILURE() << "read without an error";
    } catch (const vcl::EReadError& error) {
        // Only EReadError is caught; an exception of another type leaves the test body and
        // googletest reports it as a failure. The std::string makes this a comparison of
        // characters, not of two pointers.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, MalformedDescription,
    testing::Values(MalformedCase {"Empty", "", "Form description, line 1: no object"},
        MalformedCase {"NoEnd", "object Form1: TForm1\n  Left = 1\n", "Form description, line 2: missing 'end'"},
        MalformedCase {"EndWithoutObject", "end\n", "Form description, line 1: 'end' without 'object'"},
        MalformedCase {"NoClass", "object Form1\nend\n", "Form description, line 1: expected 'object Name: Class'"},
        MalformedCase {"OtherFormClass", "object Form2: TForm2\nend\n",
            "Form description, line 1: the description is of TForm2, not of TForm1"},
        MalformedCase {"SecondRoot", "object Form1: TForm1\nend\nobject Form2: TForm1\nend\n",
            "Form description, line 3: a second root object"},
        MalformedCase {"NoEquals", "object Form1: TForm1\n  Caption\nend\n",
            "Form description, line 2: expected 'Property = Value'"},
        MalformedCase {
            "MissingValue", "object Form1: TForm1\n  Left =\nend\n", "Form description, line 2: missing value"},
        MalformedCase {"UnterminatedString", "object Form1: TForm1\n  Caption = 'abc\nend\n",
            "Form description, line 2: unterminated string"},
        MalformedCase {"UnterminatedSet", "object Form1: TForm1\n  Font.Style = [fsBold\nend\n",
            "Form description, line 2: unterminated set"},
        MalformedCase {"UnknownProperty", "object Form1: TForm1\n  Colour = clRed\nend\n",
            "Form description, line 2: Form1.Colour: property Colour does not exist"},
        MalformedCase {"StringForInteger", "object Form1: TForm1\n  Left = 'a'\nend\n",
            "Form description, line 2: Form1.Left: an integer was expected"},
        MalformedCase {"IntegerOutOfRange", "object Form1: TForm1\n  Left = 99999999999\nend\n",
            "Form description, line 2: Form1.Left: the integer is out of range"},
        MalformedCase {"UnknownColour", "object Form1: TForm1\n  Color = clPlaid\nend\n",
            "Form description, line 2: Form1.Color: unknown colour clPlaid"},
        MalformedCase {"UnknownFontColour", "object Form1: TForm1\n  Font.Color = clPlaid\nend\n",
            "Form description, line 2: Form1.Font.Color: unknown colour clPlaid"},
        MalformedCase {"UnknownFontStyle", "object Form1: TForm1\n  Font.Style = [fsBold, fsShiny]\nend\n",
            "Form description, line 2: Form1.Font.Style: unknown font style fsShiny"},
        MalformedCase {"ZeroTextHeight", "object Form1: TForm1\n  TextHeight = 0\nend\n",
            "Form description, line 2: Form1.TextHeight: TextHeight must be positive"},
        MalformedCase {"NegativeTextHeight", "object Form1: TForm1\n  TextHeight = -13\nend\n",
            "Form description, line 2: Form1.TextHeight: TextHeight must be positive"},
        MalformedCase {"ZeroPixelsPerInch", "object Form1: TForm1\n  PixelsPerInch = 0\nend\n",
            "Form description, line 2: Form1.PixelsPerInch: PixelsPerInch must be positive"},
        MalformedCase {"NegativePixelsPerInch", "object Form1: TForm1\n  PixelsPerInch = -96\nend\n",
            "Form description, line 2: Form1.PixelsPerInch: PixelsPerInch must be positive"},
        MalformedCase {"UnknownMethod", "object Form1: TForm1\n  OnActivate = Nothing\nend\n",
            "Form description, line 2: Form1.OnActivate: the form has no method Nothing"},
        MalformedCase {"UnknownClass", "object Form1: TForm1\n  object Image1: TPicture\n  end\nend\n",
            "Form description, line 2: class TPicture not found"},
        MalformedCase {"NoSuchField", "object Form1: TForm1\n  object Image2: TImage\n  end\nend\n",
            "Form description, line 2: the form has no field Image2 of class TImage"},
        MalformedCase {"FieldOfAnotherClass", "object Form1: TForm1\n  object Image1: TSpinEdit\n  end\nend\n",
            "Form description, line 2: the form has no field Image1 of class TSpinEdit"}),
    table::RowName());

}
