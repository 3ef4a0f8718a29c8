// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// Where the pointer is while a mouse button pressed on a control, or on a part of it, is held.
enum class TPointer { Over, Away };

}
