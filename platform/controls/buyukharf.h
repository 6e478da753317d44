#pragma once
// An edit whose typed letters turn into capitals as they are typed, the cursor kept in place.

class QLineEdit;

void BuyukHarfYap(QLineEdit* e);
