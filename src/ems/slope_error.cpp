/*
 * Shows SLOPE ERROR as a card message; leaving it sets returnPage to the page showSlopeError
 * recorded.
 */
#include "ems/slope_error.h"

#include "ui/kit/file_error_page.h"

PageHandler slopeErrorReturnPage;

static const CardMessage slopeError = {
    .lines = {"SLOPE ERROR", nullptr}, .x = 260, .y = {120, 0}, .leave = [] { returnPage = slopeErrorReturnPage; }};

void slopeErrorPage() { runCardMessage(slopeError); }

void showSlopeError(PageHandler returnTo) {
    slopeErrorReturnPage = returnTo;
    currentPage = slopeErrorPage;
}
