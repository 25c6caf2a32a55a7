#pragma once

namespace UI::MM303_rateUs {

// The package's binder: BindAll registers its component classes with the screen toolkit's
// object factory under their item addresses, in ascending order of address.
struct MM303_rateUsBinder {
    static void BindAll();
};

}  // namespace UI::MM303_rateUs
