/*
 * Registers the rating and feedback component classes with the object factory, ahead of any
 * CreateInstance call on them.
 */
#include "shell/ui/MM303_rateUs/MM303_rateUsBinder.h"

#include "shell/ui/MM303_rateUs/btn_advice.h"
#include "shell/ui/MM303_rateUs/btn_rateus.h"
#include "shell/ui/MM303_rateUs/btn_star.h"
#include "shell/ui/MM303_rateUs/com_feedBack.h"
#include "shell/ui/MM303_rateUs/com_fullRate.h"
#include "shell/ui/MM303_rateUs/com_rateUs.h"
#include "toolkit/ObjectFactory.h"

namespace UI::MM303_rateUs {

void MM303_rateUsBinder::BindAll() {
    // Sorted by URL, which is why buttons and windows are mixed; btn_submit is absent because it
    // only holds page constants.
    Toolkit::ObjectFactory::Bind<btn_advice>();
    Toolkit::ObjectFactory::Bind<com_rateUs>();
    Toolkit::ObjectFactory::Bind<btn_star>();
    Toolkit::ObjectFactory::Bind<com_fullRate>();
    Toolkit::ObjectFactory::Bind<btn_rateus>();
    Toolkit::ObjectFactory::Bind<com_feedBack>();
}

}  // namespace UI::MM303_rateUs
