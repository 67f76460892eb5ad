#include "engine/ui/LayoutElement.h"

#include "engine/animation/AnimatedFields.h"

namespace Tallowmere::Engine {

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    AnimatedFields::Field(t, "minWidth", &LayoutElement::minWidth);
    AnimatedFields::Field(t, "minHeight", &LayoutElement::minHeight);
    AnimatedFields::Field(t, "preferredWidth", &LayoutElement::preferredWidth);
    AnimatedFields::Field(t, "preferredHeight", &LayoutElement::preferredHeight);
    AnimatedFields::Field(t, "flexibleWidth", &LayoutElement::flexibleWidth);
    AnimatedFields::Field(t, "flexibleHeight", &LayoutElement::flexibleHeight);
    t.Field("layoutPriority", &LayoutElement::layoutPriority);
}

} // namespace Tallowmere::Engine
