/*
 * Trigger steps carry the other collider's name, so "A" touching "B" logs "A.Enter(B)";
 * registration ties StepJournal to the string "StepJournal".
 */
#include "support/TestComponents.h"

#include "platform/engine/physics/Collider2D.h"

namespace testing_support {

void StepJournal::OnTriggerEnter2D(engine::Collider2D& other) { Note("Enter(" + other.name() + ")"); }
void StepJournal::OnTriggerExit2D(engine::Collider2D& other) { Note("Exit(" + other.name() + ")"); }

void RegisterTestComponents(engine::ComponentRegistry& registry) { registry.Add<StepJournal>("StepJournal"); }

}  // namespace testing_support
