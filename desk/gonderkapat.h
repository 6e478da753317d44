#pragma once
// The bottom row of the request and mail forms: "Gönder" at the left, "Kapat" at the right.

class QHBoxLayout;
class QPushButton;
class QWidget;

// Builds the two buttons on form (Button2 "Gönder", Button1 "Kapat"; neither a default button)
// and returns their row for the form's layout.
QHBoxLayout* GonderKapatDugmeleri(QWidget* form, QPushButton*& Button2, QPushButton*& Button1);
