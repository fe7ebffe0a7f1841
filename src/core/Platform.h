#pragma once

namespace quorvane {

/// The kind of device that the bridge stands for. WEB is the test build in a browser.
enum class Platform { ANDROID = 0, IOS = 1, WEB = 2 };

} // namespace quorvane
