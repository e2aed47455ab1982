// The editor: one main window, optionally opening the layout file named on the command line.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
