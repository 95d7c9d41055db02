#pragma once

namespace carom {

// The two faces the game writes with: DejaVu Sans and DejaVu Sans Bold.
enum class TextFont { Sans, Bold };

// Where a line of text stands against its anchor point, left to right.
enum class TextAlign { Left, Center, Right };

}  // namespace carom
