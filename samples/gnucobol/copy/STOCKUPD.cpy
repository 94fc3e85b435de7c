      * counts the items whose quantity is low
           IF WK-QTY < 20
               ADD 1 TO WK-LOW
           END-IF.
