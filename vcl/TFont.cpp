#include "vcl/TFont.h"

#include "vcl/TControl.h"

namespace vcl {

int TFont::ScreenHeight() const
{
    return MulDiv(Height, PixelsPerInch, DesignPixelsPerInch);
}

}
