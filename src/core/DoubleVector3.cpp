/*
 * Ties the content names Start and End to the two positions.
 */
#include "core/DoubleVector3.hpp"

#include "platform/content/TypeDescription.hpp"

void DoubleVector3::Describe(rt::TypeDescription<DoubleVector3>& t) {
    t.Field("Start", &DoubleVector3::Start).Field("End", &DoubleVector3::End);
}
