/*
 * Construction appends to one shared list and destruction erases from it, so either can invalidate
 * a running loop over All.
 */
#include "engine/gui/GuiBehaviour.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<GuiBehaviour*>& Living() {
    static std::vector<GuiBehaviour*> living;
    return living;
}

}  // namespace

GuiBehaviour::GuiBehaviour() {
    Living().push_back(this);
}

GuiBehaviour::~GuiBehaviour() {
    std::erase(Living(), this);
}

const std::vector<GuiBehaviour*>& GuiBehaviour::All() {
    return Living();
}

}  // namespace Engine
