#pragma once

#include "toolkit/ButtonPages.h"

namespace UI::MM303_rateUs {

// The page constants of the package's btn_submit; the component itself has no class.
class btn_submit : public Toolkit::ButtonPages {};

}  // namespace UI::MM303_rateUs
