// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// Which way the focus goes round a form's tab stops: on with Tab, back with Shift+Tab.
enum class TTabDirection { Forward, Backward };

}
