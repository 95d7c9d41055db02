#pragma once

namespace carom {

// A yes, no or "not said" answer that the SDK passes on with every request.
enum class ConsentTag { Unspecified, True, False };

// Settings applied to every ad request made after they are set.
struct RequestConfiguration {
    // Requests are for users under the age of consent (limits what may be served).
    ConsentTag tagForUnderAgeOfConsent = ConsentTag::Unspecified;
};

}  // namespace carom
