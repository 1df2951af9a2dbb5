/*
 * Lets a tap and a script run the same click listeners, under the same switched-on check.
 */
#include "engine/ui/button.h"

namespace zorvak {

void Button::press()
{
    if (isActiveAndEnabled() && isInteractable())
        onClick.invoke(where("click"));
}

} // namespace zorvak
